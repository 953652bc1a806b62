/*
 * Once the game is ready, a click on the wired button opens the shop on the page that matches this
 * object's currency.
 */
#include "game/ui/menus/shop/quick_shop_button.h"

#include "engine/ui/controls/button.h"
#include "game/contracts/shop_screen_data.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/screens/i_screen_manager.h"

namespace pellowin {

void QuickShopButton::Fields(FieldList& fields) {
    fields.Add("currencyType", currencyType);
    fields.Add("button", button).Required();
}

void QuickShopButton::OnCreate() {
    Bootstrapper::OnReadyAddListener(this, &QuickShopButton::OnReady);
}

void QuickShopButton::OnReady(IScreenManager& screenManager) {
    button->onClick.Add(this, [this, &screenManager] {
        // Gems lead to the gem page and every other currency to the top-up page, decided anew at
        // each click.
        const ShopPage page = currencyType == CurrencyType::Gems ? ShopPage::Gems : ShopPage::TopUp;
        screenManager.ShowScreen("ShopScreen", true, {}, {}, ShopScreenData{page});
    });
}

}  // namespace pellowin

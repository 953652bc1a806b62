#include "game/ui/menus/shop/product_daily_offers.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/contracts/i_ads_manager.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/frame/bootstrapper.h"

namespace pellowin {

void ProductDailyOffer::Fields(FieldList& fields) {
    DailyOffer::Fields(fields);
    fields.Add("reward", reward).Required();
}

void ProductDailyOffer::Init(int adCount, int adMaxCount, RemindTime getRemindTime) {
    ShowUses(adCount, adMaxCount, std::move(getRemindTime));
}

void ProductDailyOffer::ShowReward(int amount) {
    reward->SetText(std::to_string(amount));
}

void ProductDailyOffer::OnCreate() {
    Bootstrapper::OnReadyAddListener(this, &ProductDailyOffer::OnReady);
}

/// On a page that starts hidden this comes after `Init`, and the first countdown step has the uses counted afresh.
void ProductDailyOffer::OnReady(IProductService& productService, IAdsManager& ads,
                                IPlayerProfileManager& profileManager) {
    Connect(ads, profileManager);
    BuyButton->onClick.Add(this, [this, &productService] { productService.BuyWithAds(productId); });
    RefreshButton();
}

}  // namespace pellowin

/*
 * Sells chests from the shop's cards, one at a time or in a batch. Each row holds a gem price and
 * a key price, and a change of the hero profile makes it choose again which to show. A click
 * repeats the check by itself, so what is paid with depends on the moment of the click and not on
 * the label. The single-chest cards go on sale in `Init`, while the legendary card does so in
 * `OnCreate` and gets its texts and prices from `Init`.
 */
#include "game/ui/menus/shop/chest_cards.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/data/profiles/hero_profile.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/screens/i_screen_manager.h"
#include "game/ui/menus/shop/shop_screen.h"

namespace pellowin {

void ChestCard::BuyRow::SetPrices(std::string_view inGems, std::string_view inKeys, bool isGem) {
    gemPrice = inGems;
    keyPrice = inKeys;
    // `isGem` picks just the first text. Both prices are kept, because `RefreshLook` may swap them
    // later.
    price->SetText(isGem ? gemPrice : keyPrice);
}

void ChestCard::Fields(FieldList& fields) {
    fields.Add("title", title).Required();
    fields.Add("info", info).Required();
    fields.Add("price", single.price).Required();
    fields.Add("BuyButton", single.button).Required();
    fields.Add("BuyButtonDisabled", single.disabled).Required();
    fields.Add("keyIcon", single.keyIcon).Required();
    fields.Add("gemIcon", single.gemIcon).Required();
}

void ChestCard::Describe(std::string_view titleText, std::string_view infoText) {
    title->SetKey(titleText);
    info->SetKey(infoText);
}

void ChestCard::OpenForSale(BuyRow& row) {
    Bootstrapper::Inject(this, chestService, eventBus, screenManager);
    // The handlers keep a reference to the row, so it has to be a member of the card and not a
    // temporary.
    Bootstrapper::OnReadyAddListener(this, [this, &row](IPlayerProfileManager& profileManager) {
        profileManager.Get<HeroProfile>()->OnChanged.Add(this, [this, &row] { RefreshLook(row); });
        // Clears this card's earlier handler, so that a second `Init` does not make one click buy
        // twice.
        row.button->onClick.Remove(this);
        row.button->onClick.Add(this, [this, &row] { Buy(row.count); });
    });
}

void ChestCard::RefreshLook(const BuyRow& row) const {
    // The question is asked for the row's whole count, so on one card the single row can show keys
    // while the batch shows gems.
    const bool hasKeys = chestService->CanOpenChestWithKey(chestId, row.count);
    row.keyIcon->SetActive(hasKeys);
    row.gemIcon->SetActive(!hasKeys);
    row.price->SetText(hasKeys ? row.keyPrice : row.gemPrice);
    // Just the cover is switched here. The button's own state is left alone, since a click that
    // nothing can pay for still has a use in `Buy`.
    row.disabled->SetActive(!hasKeys && !chestService->CanOpenChest(chestId, row.count));
}

void ChestCard::Buy(int count) {
    if (chestService->CanOpenChestWithKey(chestId, count)) {
        // Published ahead of the opening, so the event marks the click and not a finished opening.
        eventBus->Publish(BusKeys::ChestOpenClicked, kind, count, "Key");
        chestService->TryOpenMultipleWithKey(chestId, count);
    } else if (chestService->CanOpenChest(chestId, count)) {
        eventBus->Publish(BusKeys::ChestOpenClicked, kind, count, "Gem");
        chestService->TryOpenMultiple(chestId, count, false);
    } else if (auto* shop = dynamic_cast<ShopScreen*>(screenManager->CurrentScreen())) {
        // With neither keys nor gems enough, the player is taken to the gems page. If the current
        // screen is not the shop, the cast gives null and the click does nothing.
        shop->OpenPage(ShopPage::Gems);
    }
}

void SingleChestCard::Init(std::string_view titleText, std::string_view infoText, std::string_view priceGemValue,
                           std::string_view priceKeyValue, bool isGem) {
    Describe(titleText, infoText);
    single.SetPrices(priceGemValue, priceKeyValue, isGem);
    OpenForSale(single);
}

void LegendaryChest::Fields(FieldList& fields) {
    ChestCard::Fields(fields);
    fields.Add("offer", offer).Required();
    fields.Add("priceOffer", batch.price).Required();
    fields.Add("BuyButtonOffer", batch.button).Required();
    fields.Add("BuyButtonOfferDisabled", batch.disabled).Required();
    fields.Add("keyIconOffer", batch.keyIcon).Required();
    fields.Add("gemIconOffer", batch.gemIcon).Required();
}

void LegendaryChest::Init(std::string_view titleText, std::string_view infoText, std::string_view offerText,
                          std::string_view priceValue, std::string_view priceOfferValue, std::string_view priceKeyValue,
                          std::string_view priceKeyOfferValue, bool isGem) {
    Describe(titleText, infoText);
    offer->SetKey(offerText);
    single.SetPrices(priceValue, priceKeyValue, isGem);
    batch.SetPrices(priceOfferValue, priceKeyOfferValue, isGem);
}

/// The screen is created first, so the prices are in by the first refresh.
void LegendaryChest::OnCreate() {
    // Set before the row goes on sale. The default of 1 would open a single chest under the
    // offer's price.
    batch.count = kChestsInOffer;
    OpenForSale(single);
    OpenForSale(batch);
}

}  // namespace pellowin

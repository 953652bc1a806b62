/*
 * Switches between three tabbed pages and fills them with chest cards and daily offers. OnCreate
 * asks for the services, and OnReady then fetches the profiles, attaches the listeners, fills the
 * chest cards and opens the start page. After that the screen is driven by events: profile changes
 * redraw the gem count or the offers, ad availability redraws the offers, and a bus event jumps to
 * the gem page. The tabs array ties it together, as one index picks the toggle, the page and the
 * event of a tab.
 */
#include "game/ui/menus/shop/shop_screen.h"

#include "core/log.h"
#include "engine/ui/controls/toggle.h"
#include "game/contracts/i_ads_manager.h"
#include "game/contracts/i_shop_service.h"
#include "game/contracts/i_vibration_manager.h"
#include "game/data/balance/catalogs.h"
#include "game/data/profiles/hero_profile.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/record_profile.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/ui/menus/shop/chest_cards.h"
#include "game/ui/menus/shop/product_daily_offers.h"
#include "game/ui/widgets/currency_holder.h"

namespace pellowin {
namespace {

// Indexed by tab, so entry 2 belongs to the gems tab. Reordering the tabs means reordering these
// too.
constexpr std::array kTabEvents{BusKeys::OnGearClicked, BusKeys::OnTopupClicked, BusKeys::OnGemClicked};

// A chest without data leaves its card as it was.
void InitCard(SingleChestCard& card, const std::optional<ChestData>& data) {
    if (data) card.Init(data->titleText, data->infoText, data->priceGemValue, data->priceKeyValue, data->IsGem);
}

/// Uses that cannot be counted shut the offer.
void InitOffer(ProductDailyOffer& offer, const SoftProduct* product, std::optional<int> uses,
               DailyOffer::RemindTime remindTime) {
    if (!product) return;
    offer.ShowReward(product->Reward);
    // If a product needs 3 ads and there is no count, Init gets 3 and 3, the same as for an offer
    // whose uses are all spent.
    offer.Init(uses.value_or(product->adsRequired), product->adsRequired, std::move(remindTime));
}

}  // namespace

void ShopScreen::Fields(FieldList& fields) {
    // The names are bound by position, so this line relies on the array's order and on its size of
    // exactly three.
    auto& [gear, topUp, gems] = tabs;
    fields.Add("gemHolder", gemHolder).Required();
    fields.Add("gearPage", gear.page).Required();
    fields.Add("topUpPage", topUp.page).Required();
    fields.Add("gemsPage", gems.page).Required();
    fields.Add("gearButton", gear.button).Required();
    fields.Add("topUpButton", topUp.button).Required();
    fields.Add("gemsButton", gems.button).Required();
    fields.Add("legendaryChest", legendaryChest).Required();
    fields.Add("commonChest", commonChest).Required();
    fields.Add("rareChest", rareChest).Required();
    fields.Add("energyDailyOffer", energyDailyOffer).Required();
    fields.Add("gemDailyOffer", gemDailyOffer).Required();
    fields.Add("startPage", startPage);
}

void ShopScreen::SetScreenData(const std::any& data) {
    // The pointer form of any_cast answers null for an empty value or another type instead of
    // throwing, so such data leaves the current page alone.
    const auto* request = std::any_cast<ShopScreenData>(&data);
    Log::Info("SetScreenData: {}", request ? "ShopScreenData" : "");
    if (!request) return;
    OpenPage(request->Page);
    Log::Info("Start Page = {}", NameOf(startPage));
}

void ShopScreen::OpenPage(ShopPage page) {
    Log::Info("Opening page {}", NameOf(page));
    const auto index = static_cast<std::size_t>(page);
    // A value past the last tab is logged and then ignored, which keeps the index below inside the
    // array.
    if (index >= tabs.size()) return;
    tabs[index].button->SetIsOn(true);
    // Every page is set here, so the result does not hang on the toggles calling their listeners.
    // For Gems, page 2 is shown and pages 0 and 1 are hidden.
    for (std::size_t i = 0; i < tabs.size(); ++i) tabs[i].page->SetActive(i == index);
}

// Needs heroProfile, which is null until OnReady has run.
void ShopScreen::UpdateCurrencies() {
    gemHolder->SetAmount(static_cast<float>(heroProfile->Gems()));
}

void ShopScreen::OnCreate() {
    // OnReady uses shopService and eventBus directly, so they are injected before it is
    // registered.
    Bootstrapper::Inject(this, shopService, eventBus, vibrationManager);
    Bootstrapper::OnReadyAddListener(this, &ShopScreen::OnReady);
}

void ShopScreen::OnReady(IPlayerProfileManager& profileManager, IAdsManager& adsManager) {
    heroProfile = profileManager.Get<HeroProfile>();
    recordProfile = profileManager.Get<RecordProfile>();
    for (std::size_t i = 0; i < tabs.size(); ++i)
        tabs[i].button->onValueChanged.Add(this, [this, i](bool isOn) { OnTabSwitched(i, isOn); });

    profileManager.Get<TowerStructureProfile>()->OnChanged.Add(this, &ShopScreen::UpdateCurrencies);
    heroProfile->OnChanged.Add(this, &ShopScreen::UpdateCurrencies);
    recordProfile->OnChanged.Add(this, &ShopScreen::RefreshOffers);
    // Which ad changed, and how, does not matter: both offers are rebuilt from the record profile
    // either way.
    adsManager.OnAdAvailabilityChanged.Add(this, [this](std::string_view, bool) { RefreshOffers(); });
    eventBus->Subscribe(BusKeys::ShowGemScreen, this, [this] { ShowGemScreen(); });

    InitChestCards();
    OpenPage(startPage);
}

void ShopScreen::OnTabSwitched(std::size_t index, bool isOn) {
    eventBus->Publish(kTabEvents[index]);
    tabs[index].page->SetActive(isOn);
    // Only the toggle that goes on gives a pulse, so one tab replacing another is felt once, not
    // twice.
    if (isOn && vibrationManager) vibrationManager->Haptic(HapticFeedbackType::Light);
}

void ShopScreen::InitChestCards() {
    // This chest takes offer prices and a time text as well, so it cannot go through InitCard.
    if (const auto data = shopService->GetLegendaryChestData()) {
        legendaryChest->Init(data->titleText, data->infoText, data->timeText, data->priceValue, data->priceOfferValue,
                             data->priceKeyValue, data->priceKeyOfferValue, data->isGem);
    }
    InitCard(*commonChest, shopService->GetCommonChestData());
    InitCard(*rareChest, shopService->GetRareChestData());
}

void ShopScreen::RefreshOffers() {
    // The lambdas below capture this reference and are handed on to the offers, so the profile
    // must outlive whatever keeps them.
    RecordProfile& record = *recordProfile;
    InitOffer(*energyDailyOffer, shopService->GetDailyEnergyData(), record.TryGetTodayEnergyBundleCountAndCleanup(),
              [&record] { return record.GetTodayEnergyBundleRemindTime(); });
    InitOffer(*gemDailyOffer, shopService->GetDailyGemData(), record.TryGetTodayGemBundleCountAndCleanup(),
              [&record] { return record.GetTodayGemBundleRemindTime(); });
}

}  // namespace pellowin

/*
 * Pairs three toggles with the pages they show, and lets a caller choose a page directly or
 * through screen data. The service and profile pointers start out null and are filled in two
 * steps, by OnCreate and then OnReady, so the methods that use them depend on that order.
 */
#pragma once

#include <array>

#include "game/contracts/shop_screen_data.h"
#include "game/frame/screens/screen.h"

namespace pellowin {

class CommonChest;
class CurrencyHolder;
class EnergyDailyOffer;
class GemDailyOffer;
class HeroProfile;
class IAdsManager;
class IEventBus;
class IPlayerProfileManager;
class IShopService;
class IVibrationManager;
class LegendaryChest;
class RareChest;
class RecordProfile;
class Toggle;

/// The shop: a page of chests, and a page each for the energy and the gems that ads pay for.
class ShopScreen final : public Screen, public IParameterizedScreen {
public:
    std::string_view Name() const override { return "ShopScreen"; }
    void Fields(FieldList& fields) override;
    /// Takes a `ShopScreenData`.
    void SetScreenData(const std::any& data) override;

    // Turns on the page's toggle and shows that page alone; a value without a tab changes nothing.
    void OpenPage(ShopPage page);
    void ShowGemScreen() { OpenPage(ShopPage::Gems); }
    void UpdateCurrencies();

private:
    struct Tab {
        Ref<Toggle> button;
        Ref<Object> page;
    };

    void OnCreate() override;
    void OnReady(IPlayerProfileManager& profileManager, IAdsManager& adsManager);
    // Called when a toggle goes off as well as on.
    void OnTabSwitched(std::size_t index, bool isOn);
    void InitChestCards();
    void RefreshOffers();

    Ref<CurrencyHolder> gemHolder;
    /// In the order of `ShopPage`.
    std::array<Tab, 3> tabs;
    Ref<LegendaryChest> legendaryChest;
    Ref<CommonChest> commonChest;
    Ref<RareChest> rareChest;
    Ref<EnergyDailyOffer> energyDailyOffer;
    Ref<GemDailyOffer> gemDailyOffer;
    // OnReady opens this page as its last step.
    ShopPage startPage = ShopPage::Gear;

    IShopService* shopService = nullptr;
    IEventBus* eventBus = nullptr;
    IVibrationManager* vibrationManager = nullptr;
    // Both profiles are set in OnReady, before the listeners that read them are attached.
    HeroProfile* heroProfile = nullptr;
    RecordProfile* recordProfile = nullptr;
};

}  // namespace pellowin

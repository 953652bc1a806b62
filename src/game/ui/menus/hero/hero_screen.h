/*
 * Describes a screen that joins scene objects, bound by name through Fields, with services that
 * are injected later. StateHasChanged spreads a redraw over the private Show methods, and the tap
 * handlers call services or open popups. GetInventoryView and SetInventoryView let a caller keep
 * the sort order and scroll position and put them back.
 */
#pragma once

#include <array>

#include "game/data/enums.h"
#include "game/frame/screens/screen.h"

namespace pellowin {

class Button;
class CurrencyHolder;
class HeroItemSO;
class HeroProfile;
class HeroSlotWidget;
class IEventBus;
class IHeroItemList;
class IHeroService;
class IPlayerProfileManager;
class IPoolSystem;
class IScreenManager;
class ScrollView;
class Text;

/// The hero's equipment: what she wears, what that gives her, and the inventory. It redraws on every change of the
/// hero profile, and saves when it goes.
class HeroScreen final : public Screen {
public:
    /// How the player has left the inventory.
    struct InventoryView {
        // False means sorted by type, which the list does by item id.
        bool isSortedByQuality = false;
        float scrollOffset = 0;
    };

    std::string_view Name() const override { return "HeroScreen"; }
    void Fields(FieldList& fields) override;

    // Can be called from outside as well as by the profile's signal, but not before OnReady, as
    // heroProfile is null until then.
    void StateHasChanged();

    InventoryView GetInventoryView() const;
    void SetInventoryView(InventoryView view);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnReady();

    // The pointers are borrowed from the Refs below and meant for use at once, not for keeping.
    std::array<std::pair<HeroSlotNames, HeroSlotWidget*>, 4> Slots() const;
    void ShowInventory(const std::vector<HeroItemSO*>& kinds);
    // Shared by a rebuilt list, a restored view and a tap on the sort button, so that the cells
    // and the label agree.
    void ApplySort();
    void ShowSlot(HeroSlotNames slot, HeroSlotWidget& widget);
    void ShowStats();
    void ShowButtons();

    void OpenSlot(HeroSlotNames slot);
    void OpenBackpack();
    void SwitchSort();
    void Merge();
    void EquipBest();

    Ref<CurrencyHolder> dustHolder;
    Ref<CurrencyHolder> designHolder;
    Ref<HeroSlotWidget> weaponSlot;
    Ref<HeroSlotWidget> grenadeSlot;
    Ref<HeroSlotWidget> headSlot;
    Ref<HeroSlotWidget> armorSlot;
    Ref<CurrencyHolder> statAtk;
    Ref<CurrencyHolder> statHP;
    Ref<CurrencyHolder> statDEF;
    Ref<Button> backpackButton;
    Ref<Button> sortButton;
    Ref<Text> sortLabel;
    Ref<Button> mergeButton;
    Ref<Object> mergeDisabled;
    // Held through its interface, so the screen can fill and sort the list but knows nothing of
    // its cells.
    Ref<IHeroItemList> itemList;
    Ref<ScrollView> itemScroll;
    Ref<Button> equipBestButton;
    Ref<Object> equipBestDisabled;
    Ref<Object> equipBestBadge;
    bool isSortedByQuality = false;

    // The services are borrowed: they are null until OnCreate has them injected, and the screen
    // doesn't delete them.
    IEventBus* eventBus = nullptr;
    IHeroService* heroService = nullptr;
    IPlayerProfileManager* profileManager = nullptr;
    IPoolSystem* poolSystem = nullptr;
    IScreenManager* screenManager = nullptr;
    // Fetched from profileManager in OnReady, later than the services above.
    HeroProfile* heroProfile = nullptr;
};

}  // namespace pellowin

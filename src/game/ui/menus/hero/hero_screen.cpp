/*
 * Draws the hero's equipment, stats and inventory, and turns taps into service calls and popups.
 * OnCreate asks for the services, and OnReady fetches the profile, adds the tap handlers and then
 * listens for changes. Merging and equipping don't redraw: what they change in the profile comes
 * back through StateHasChanged, which draws everything anew. The sort order is kept here and not
 * in the list, so it is applied again whenever the cells are rebuilt.
 */
#include "game/ui/menus/hero/hero_screen.h"

#include "core/lists.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text.h"
#include "game/contracts/i_hero_service.h"
#include "game/data/definitions/hero_item_so.h"
#include "game/data/profiles/hero_profile.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/tutorial_profile.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/screens/i_screen_manager.h"
#include "game/ui/menus/hero/hero_item_list.h"
#include "game/ui/menus/hero/hero_slot_widget.h"
#include "game/ui/widgets/currency_holder.h"

namespace pellowin {

void HeroScreen::Fields(FieldList& fields) {
    fields.Add("dustHolder", dustHolder).Required();
    fields.Add("designHolder", designHolder).Required();
    fields.Add("weaponSlot", weaponSlot).Required();
    fields.Add("grenadeSlot", grenadeSlot).Required();
    fields.Add("headSlot", headSlot).Required();
    fields.Add("armorSlot", armorSlot).Required();
    fields.Add("statAtk", statAtk).Required();
    fields.Add("statHP", statHP).Required();
    fields.Add("statDEF", statDEF).Required();
    fields.Add("backpackButton", backpackButton).Required();
    fields.Add("sortButton", sortButton).Required();
    fields.Add("sortLabel", sortLabel).Required();
    fields.Add("mergeButton", mergeButton).Required();
    fields.Add("mergeDisabled", mergeDisabled).Required();
    fields.Add("itemList", itemList).Required();
    fields.Add("itemScroll", itemScroll).Required();
    fields.Add("equipBestButton", equipBestButton).Required();
    fields.Add("equipBestDisabled", equipBestDisabled).Required();
    fields.Add("equipBestBadge", equipBestBadge).Required();
    fields.Add("isSortedByQuality", isSortedByQuality);
}

// Keeps no record of what changed and redraws every part. It reads heroProfile, so it must not run
// before OnReady has set it.
void HeroScreen::StateHasChanged() {
    dustHolder->SetAmount(static_cast<float>(heroProfile->Dust()));
    designHolder->SetAmount(static_cast<float>(heroProfile->Design()));
    // The service hands the item kinds to ShowInventory, which fills the list. Nothing further
    // down relies on the list being filled.
    heroService->GetHeroItemDatas({this, &HeroScreen::ShowInventory});
    for (const auto& [slot, widget] : Slots()) ShowSlot(slot, *widget);
    ShowStats();
    ShowButtons();
}

HeroScreen::InventoryView HeroScreen::GetInventoryView() const {
    return {isSortedByQuality, itemScroll->Offset()};
}

// The order matters: sorting moves the cells, LayOutNow gives them their places, and only then
// does the scroll offset refer to the final layout.
void HeroScreen::SetInventoryView(InventoryView view) {
    isSortedByQuality = view.isSortedByQuality;
    ApplySort();
    itemScroll->GetRect().LayOutNow();
    itemScroll->SetOffset(view.scrollOffset);
}

void HeroScreen::OnCreate() {
    Bootstrapper::Inject(this, eventBus, heroService, profileManager, poolSystem, screenManager);
    Bootstrapper::OnReadyAddListener(this, &HeroScreen::OnReady);
}

void HeroScreen::OnDestroy() {
    // The pointer is null until OnCreate has had it injected, so a screen that goes before that
    // saves nothing.
    if (profileManager) profileManager->SaveAll();
}

void HeroScreen::OnReady() {
    heroProfile = profileManager->Get<HeroProfile>();
    // The slot is captured by value, because the loop's own variable ends with each pass while the
    // handler stays.
    for (const auto& [slot, widget] : Slots()) widget->OnClick.Add(this, [this, slot] { OpenSlot(slot); });
    backpackButton->onClick.Add(this, &HeroScreen::OpenBackpack);
    sortButton->onClick.Add(this, &HeroScreen::SwitchSort);
    mergeButton->onClick.Add(this, &HeroScreen::Merge);
    equipBestButton->onClick.Add(this, &HeroScreen::EquipBest);
    eventBus->Publish(BusKeys::HeroScreenOpened);
    heroProfile->OnChanged.Add(this, &HeroScreen::StateHasChanged);
}

// Pairs each equipment slot with its widget, so that drawing and tap handling run over the same
// four. The backpack isn't among them, since it has a plain button instead of a HeroSlotWidget.
std::array<std::pair<HeroSlotNames, HeroSlotWidget*>, 4> HeroScreen::Slots() const {
    return {{{HeroSlotNames::HeroWeaponSlot, weaponSlot.Get()},
             {HeroSlotNames::HeroGrenadeSlot, grenadeSlot.Get()},
             {HeroSlotNames::HeroHeadSlot, headSlot.Get()},
             {HeroSlotNames::HeroArmorSlot, armorSlot.Get()}}};
}

// Matches the inventory's ids with the item kinds and makes one entry for each id, not for each
// kind. Ids 7, 7 and 9 give three cells, two of them alike. An id without a kind is left out.
void HeroScreen::ShowInventory(const std::vector<HeroItemSO*>& kinds) {
    std::vector<IHeroItemList::HeroItemData> copies;
    for (const int id : heroProfile->inventoryItemIDs) {
        if (const auto* kind = FindRow(kinds, id, &HeroItemSO::Id))
            copies.push_back({id, (*kind)->Grade, (*kind)->Icon});
    }
    itemList->SetData(copies, *poolSystem);
    // The new cells stand in the inventory's order, so the chosen sort has to be applied again.
    ApplySort();
}

// The label names the order that is in force, not the one that a tap would switch to.
void HeroScreen::ApplySort() {
    if (isSortedByQuality) {
        itemList->SortByQuality();
        sortLabel->SetKey("TEXT_HEROSCREEN_QUALITY_LABLE");
    } else {
        itemList->SortByType();
        sortLabel->SetKey("TEXT_HEROSCREEN_TYPE_LABLE");
    }
}

// Contents and upgrade mark come from two separate questions to the service, so both are asked on
// each redraw.
void HeroScreen::ShowSlot(HeroSlotNames slot, HeroSlotWidget& widget) {
    heroService->GetHeroSlotData(slot, {&widget, &HeroSlotWidget::SetData});
    widget.SetUpgradable(heroService->CanUpgradeHeroSlotLevel(slot));
}

void HeroScreen::ShowStats() {
    // Attack and health lose their fraction, so 12.9 shows as 12, while defence is passed on with
    // its fraction.
    statAtk->SetAmount(std::trunc(heroService->GetHeroATKStat()));
    statHP->SetAmount(std::trunc(heroService->GetHeroHPStat()));
    statDEF->SetAmount(heroService->GetHeroDEFStat());
}

void HeroScreen::ShowButtons() {
    // Only the marker changes here. The merge button isn't switched off, unlike the one for
    // equipping the best items, so Merge has to cope with an empty result.
    mergeDisabled->SetActive(!heroService->CanMerge());
    const bool hasBetter = heroService->CanEquipBestItems();
    equipBestButton->SetInteractable(hasBetter);
    equipBestDisabled->SetActive(!hasBetter);
    equipBestBadge->SetActive(hasBetter);
}

void HeroScreen::OpenSlot(HeroSlotNames slot) {
    eventBus->Publish(BusKeys::HeroSlotClicked, slot);
    screenManager->ShowPopup("HeroSlotUpgradePopUp", {}, {}, {slot});
}

void HeroScreen::OpenBackpack() {
    // The same event as for the equipment slots, told apart by the slot it carries. The popup gets
    // no parameter, since it deals with the backpack alone.
    eventBus->Publish(BusKeys::HeroSlotClicked, HeroSlotNames::HeroBackpack);
    screenManager->ShowPopup("HeroBackpackUpgradePopUp");
}

// Changes no profile, so no redraw follows from it, and the cells are put in order here directly.
void HeroScreen::SwitchSort() {
    eventBus->Publish(BusKeys::SortClicked);
    isSortedByQuality = !isSortedByQuality;
    ApplySort();
}

void HeroScreen::Merge() {
    const auto present = [this](const RewardCells& cells) {
        // Without any cells there is nothing to show, so the event, the popup and the tutorial
        // objective are all skipped.
        if (cells.empty()) return;
        eventBus->Publish(BusKeys::MergeClicked);
        // Each cell becomes a parameter of its own: three cells make three parameters.
        screenManager->ShowPopup("RewardPopup", {}, {}, PopupParameters(cells.begin(), cells.end()));
        profileManager->Get<TutorialProfile>()->Compelete("MergeHeroItemsObjective");
    };
    heroService->MergeItems({this, present});
}

void HeroScreen::EquipBest() {
    eventBus->Publish(BusKeys::EquipBestItemsClicked);
    heroService->EquipBestItems();
}

}  // namespace pellowin

/*
 * Compares an inventory item with the one equipped in the same slot, then equips or recycles it.
 * The work runs through two lookups in a row: the parameter's id gives the new item, that item
 * names the slot, and the slot's equipment gives the current item. Only then does the popup listen
 * to the hero profile, whose changes redraw both sides. Either button ends in a dismissal, which
 * rebuilds the screen underneath.
 */
#include "game/ui/menus/hero/hero_slot_equip_pop_up.h"

#include <algorithm>

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/contracts/i_hero_service.h"
#include "game/data/definitions/hero_item_so.h"
#include "game/data/profiles/hero_profile.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/screens/i_screen_manager.h"
#include "game/ui/menus/hero/hero_screen.h"

namespace pellowin {
namespace {

constexpr int kDustPerGrade = 100;
constexpr int kBetterMark = 0;
constexpr int kWorseMark = 1;

// The popup shows this amount and Recycle pays it, so the two cannot differ. An item of grade 3 is
// worth 300.
int DustFor(const HeroItemSO& item) {
    return kDustPerGrade * item.Grade;
}

BusKey<> EquipEventOf(HeroSlotNames slot) {
    switch (slot) {
        case HeroSlotNames::HeroGrenadeSlot: return BusKeys::EquipGrenade;
        case HeroSlotNames::HeroHeadSlot: return BusKeys::EquipHead;
        case HeroSlotNames::HeroArmorSlot: return BusKeys::EquipArmor;
        // Every slot without a case of its own, the backpack included, gets the weapon's event.
        default: return BusKeys::EquipWeapon;
    }
}

/// The new hero screen takes over the old one's order and scroll position.
void RebuildScreen(IScreenManager& screens) {
    // Looks the screen up afresh at each call, because the refresh replaces it and a pointer kept
    // from before would mean the old one. It gives null when the current screen is of another
    // kind.
    const auto heroScreen = [&screens] { return dynamic_cast<HeroScreen*>(screens.CurrentScreen()); };
    if (!heroScreen()) return screens.RefreshCurrentScreen();
    // The view is copied out of the old screen before the refresh begins. The callback holds
    // nothing of the popup, which is on its way out by then.
    screens.RefreshCurrentScreen(Owner::Forever(), [heroScreen, view = heroScreen()->GetInventoryView()] {
        if (HeroScreen* rebuilt = heroScreen()) rebuilt->SetInventoryView(view);
    });
}

}  // namespace

void HeroSlotEquipPopUp::Fields(FieldList& fields) {
    HeroPopup::Fields(fields);
    fields.Add("currentName", currentName).Required();
    fields.Add("newName", newName).Required();
    fields.Add("currentValue", currentValue).Required();
    fields.Add("newValue", newValue).Required();
    fields.Add("statLables", statLables).Required();
    fields.Add("currentGradeTitles", currentGradeTitles).Required();
    fields.Add("newGradeTitles", newGradeTitles).Required();
    fields.Add("currentGradeIcons", currentGradeIcons).Required();
    fields.Add("newGradeIcons", newGradeIcons).Required();
    fields.Add("valueStats", valueStats).Required();
    fields.Add("currentIcon", currentIcon).Required();
    fields.Add("newIcon", newIcon).Required();
    fields.Add("recycleGain", recycleGain).Required();
    fields.Add("recycleButton", recycleButton).Required();
    fields.Add("equipButton", equipButton).Required();
}

// Needs newItem and currentItem, which ShowItems and ShowValues use without a check. That is why
// it is hooked to the profile only after both lookups have answered.
void HeroSlotEquipPopUp::StateHasChanged() {
    for (const Ref<Text>& label : statLables) label->SetKey(StatLabelKey(CurrentSlotName));
    ShowItems();
    ShowValues();
}

void HeroSlotEquipPopUp::OnReady(const PopupParameters& parameters) {
    Bootstrapper::Inject(this, screenManager);
    // A missing parameter turns into id 0.
    heroService->GetItem(ParameterAt<int>(parameters, 0).value_or(0), {this, &HeroSlotEquipPopUp::CompareWithEquipped});
}

void HeroSlotEquipPopUp::OnDismiss() {
    // The popup stops listening first, so that no change raised by the next call can redraw it
    // while it closes.
    heroProfile->OnChanged.Remove(this);
    heroProfile->StateHasChanged();
    RebuildScreen(*screenManager);
}

void HeroSlotEquipPopUp::OnDestroy() {
    HeroPopup::OnDestroy();
    // The profile may still be null here, in which case there is nothing to save.
    if (heroProfile) heroProfile->Save(true);
}

void HeroSlotEquipPopUp::CompareWithEquipped(const HeroItemSO& item) {
    newItem = &item;
    CurrentSlotName = item.DesiredSlotName;
    // The buttons are connected only now because both handlers read newItem.
    equipButton->onClick.Add(this, &HeroSlotEquipPopUp::Equip);
    recycleButton->onClick.Add(this, &HeroSlotEquipPopUp::Recycle);

    const auto watchProfile = [this](const HeroItemSO& equipped) {
        currentItem = &equipped;
        heroProfile->OnChanged.Add(this, &HeroSlotEquipPopUp::StateHasChanged);
    };
    heroService->GetItem(heroProfile->GetSlotEquipmentID(CurrentSlotName), {this, watchProfile});
}

void HeroSlotEquipPopUp::ShowItems() {
    ShowGrade(newGradeIcons, newItem->Grade);
    ShowGrade(newGradeTitles, newItem->Grade);
    newIcon->SetSprite(newItem->Icon);
    newName->SetKey(newItem->NameLocalizationKey);
    recycleGain->SetText("+" + std::to_string(DustFor(*newItem)));

    ShowGrade(currentGradeIcons, currentItem->Grade);
    ShowGrade(currentGradeTitles, currentItem->Grade);
    currentIcon->SetSprite(currentItem->Icon);
    currentName->SetKey(currentItem->NameLocalizationKey);
}

void HeroSlotEquipPopUp::ShowValues() {
    // The level belongs to the slot and not to the item, so both items are rated at the same level
    // and only their own worth decides.
    const int level = heroProfile->GetSlotEquipmentLevel(CurrentSlotName);
    const float now = StatOf(*currentItem, level);
    const float offered = StatOf(*newItem, level);
    currentValue->SetText(StatText(CurrentSlotName, now));
    newValue->SetText(StatText(CurrentSlotName, offered));
    // Equal values show neither mark: with 12 now and 12 offered both tests are false.
    SetActiveIfValid(valueStats, kBetterMark, offered > now);
    SetActiveIfValid(valueStats, kWorseMark, offered < now);
}

void HeroSlotEquipPopUp::Equip() {
    // Runs as the service's answer to the slot change, so the event, the dismissal and the
    // objective all wait for it.
    const auto finish = [this] {
        eventBus->Publish(EquipEventOf(CurrentSlotName));
        Dismiss();
        CompleteObjective("UpgradeSelectHeroObjective");
    };
    heroService->SetHeroItemInSlot(CurrentSlotName, newItem->Id, {this, finish});
}

void HeroSlotEquipPopUp::Recycle() {
    eventBus->Publish(BusKeys::ButtonClicked);
    std::vector<int>& inventory = heroProfile->inventoryItemIDs;
    // Dust is paid only against a copy that is really in the inventory, and just one copy goes.
    // With ids 7, 4, 7 and a new item 7 of grade 2, the list becomes 4, 7 and the dust grows by
    // 200. Without a copy the popup simply closes.
    if (const auto copy = std::ranges::find(inventory, newItem->Id); copy != inventory.end()) {
        inventory.erase(copy);
        // The sum stops at the largest int and does not overflow.
        heroProfile->SetDust(SaturatingAdd(heroProfile->Dust(), DustFor(*newItem)));
    }
    Dismiss();
}

}  // namespace pellowin

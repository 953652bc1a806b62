/*
 * Shows one equipment slot with its item, price and stat before and after the next level, and
 * passes purchases on to the hero service. The slot comes from the popup's parameter and is fixed
 * from then on. The buttons do not redraw anything themselves: the display is refreshed by
 * StateHasChanged, which listens to the hero profile and fetches the equipped item for ShowItem.
 */
#include "game/ui/menus/hero/hero_slot_upgrade_pop_up.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/contracts/i_hero_service.h"
#include "game/data/definitions/hero_item_so.h"
#include "game/data/profiles/hero_profile.h"
#include "game/frame/events/i_event_bus.h"
#include "game/ui/widgets/currency_holder.h"

namespace pellowin {
namespace {

// Slots without a case of their own fall back to the weapon's title.
std::string_view TitleKey(HeroSlotNames slot) {
    switch (slot) {
        case HeroSlotNames::HeroGrenadeSlot: return "TEXT_HEROSLOT_GRENADE";
        case HeroSlotNames::HeroHeadSlot: return "TEXT_HEROSLOT_HAT";
        case HeroSlotNames::HeroArmorSlot: return "TEXT_HEROSLOT_ARMOR";
        default: return "TEXT_HEROSLOT_WEAPON";
    }
}

/// Rounded first, with halves to even: defence to two decimals and the others to one.
std::string RoundedStatText(HeroSlotNames slot, float value) {
    const double steps = slot == HeroSlotNames::HeroHeadSlot ? 100 : 10;
    // For the head slot 0.125 becomes 12.5 steps, which rounds to the even 12 and gives 0.12,
    // while 0.375 becomes 37.5 and gives 0.38. In another slot 2.25 becomes 22.5 steps and gives
    // 2.2.
    return StatText(slot, static_cast<float>(std::nearbyint(value * steps) / steps));
}

}  // namespace

void HeroSlotUpgradePopUp::Fields(FieldList& fields) {
    HeroPopup::Fields(fields);
    fields.Add("designHolder", designHolder).Required();
    fields.Add("dustHolder", dustHolder).Required();
    fields.Add("title", title).Required();
    fields.Add("levelLabel", levelLabel).Required();
    fields.Add("titleGrades", titleGrades).Required();
    fields.Add("gradeIcons", gradeIcons).Required();
    fields.Add("itemIcon", itemIcon).Required();
    fields.Add("itemName", itemName).Required();
    fields.Add("itemDefinition", itemDefinition).Required();
    fields.Add("oldStat", oldStat).Required();
    fields.Add("newStat", newStat).Required();
    fields.Add("slotParameter", slotParameter).Required();
    fields.Add("priceLabel", priceLabel).Required();
    fields.Add("maxLevelButton", maxLevelButton).Required();
    fields.Add("maxLevelDisabled", maxLevelDisabled).Required();
    fields.Add("levelUpButton", levelUpButton).Required();
    fields.Add("levelUpDisabled", levelUpDisabled).Required();
}

void HeroSlotUpgradePopUp::StateHasChanged() {
    designHolder->SetAmount(static_cast<float>(heroProfile->Design()));
    dustHolder->SetAmount(static_cast<float>(heroProfile->Dust()));
    // The item is looked up by the slot's current equipment id at each change, so the popup keeps
    // no pointer to it between redraws.
    heroService->GetItem(heroProfile->GetSlotEquipmentID(CurrentSlotName), {this, &HeroSlotUpgradePopUp::ShowItem});
    priceLabel->SetText(NextPriceText(CurrentSlotName));

    // One test serves both buttons, since buying up to the maximum also has to start with the next
    // level.
    const bool isAffordable = heroService->CanUpgradeHeroSlotLevel(CurrentSlotName);
    maxLevelDisabled->SetActive(!isAffordable);
    levelUpDisabled->SetActive(!isAffordable);
}

void HeroSlotUpgradePopUp::OnReady(const PopupParameters& parameters) {
    // Without a parameter the popup keeps the weapon slot it was constructed with. The slot has to
    // be settled before the listener is added, because StateHasChanged reads it throughout.
    CurrentSlotName = ParameterAt<HeroSlotNames>(parameters, 0).value_or(CurrentSlotName);
    heroProfile->OnChanged.Add(this, &HeroSlotUpgradePopUp::StateHasChanged);
    maxLevelButton->onClick.Add(this, &HeroSlotUpgradePopUp::LevelUpToMax);
    levelUpButton->onClick.Add(this, &HeroSlotUpgradePopUp::LevelUp);
    // The title and the stat's label depend on the slot alone, so they are set once here and left
    // out of the redraw.
    title->SetKey(TitleKey(CurrentSlotName));
    slotParameter->SetKey(StatLabelKey(CurrentSlotName));
}

void HeroSlotUpgradePopUp::ShowItem(const HeroItemSO& item) {
    const int level = heroProfile->GetSlotEquipmentLevel(CurrentSlotName);
    ShowGrade(gradeIcons, item.Grade);
    ShowGrade(titleGrades, item.Grade);
    itemIcon->SetSprite(item.Icon);
    itemName->SetKey(item.NameLocalizationKey);
    itemDefinition->SetKey(item.Definition);
    levelLabel->SetText(SlotLevelText(level));
    oldStat->SetText(RoundedStatText(CurrentSlotName, StatOf(item, level)));
    // The preview rates the same item one level higher: at level 4 the old stat is that of level 4
    // and the new one that of level 5. The addition stops at the largest int.
    newStat->SetText(RoundedStatText(CurrentSlotName, StatOf(item, SaturatingAdd(level, 1))));
}

void HeroSlotUpgradePopUp::LevelUp() {
    eventBus->Publish(BusKeys::HeroSlotUpgrade);
    // Comes before the purchase, because paying can use up the very means that the affordability
    // test looks at.
    CelebrateIfAffordable(CurrentSlotName);
    heroService->UpgradeHeroSlotLevel(CurrentSlotName);
    CompleteObjective("UpgradeHeroObjective");
}

void HeroSlotUpgradePopUp::LevelUpToMax() {
    eventBus->Publish(BusKeys::HeroSlotUpgrade);
    // The same order as in LevelUp: the test has to see the balance before the upgrade spends it.
    CelebrateIfAffordable(CurrentSlotName);
    heroService->UpgradeHeroSlotLevelToMax(CurrentSlotName);
}

}  // namespace pellowin

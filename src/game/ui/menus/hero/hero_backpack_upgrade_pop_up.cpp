/*
 * Shows the backpack's level, what it holds now and after an upgrade, and the price, and passes a
 * tap on the button to the hero service. LevelUp doesn't redraw anything itself: StateHasChanged
 * listens to the hero profile, so the redraw follows from the change that a purchase makes there.
 */
#include "game/ui/menus/hero/hero_backpack_upgrade_pop_up.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/contracts/i_hero_service.h"
#include "game/data/balance/i_tower_upgrade_data.h"
#include "game/data/profiles/hero_profile.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/weapon_profile.h"
#include "game/frame/events/i_event_bus.h"
#include "game/ui/menus/hero/hero_item_looks.h"
#include "game/ui/widgets/currency_holder.h"

namespace pellowin {

void HeroBackpackUpgradePopUp::Fields(FieldList& fields) {
    HeroPopup::Fields(fields);
    fields.Add("gearHolder", gearHolder).Required();
    fields.Add("gemHolder", gemHolder).Required();
    fields.Add("levelLabel", levelLabel).Required();
    fields.Add("oldCapacity", oldCapacity).Required();
    fields.Add("newCapacity", newCapacity).Required();
    fields.Add("priceLabel", priceLabel).Required();
    fields.Add("levelUpButton", levelUpButton).Required();
    fields.Add("levelUpDisabled", levelUpDisabled).Required();
    fields.Add("CurrentSlotName", CurrentSlotName);
}

void HeroBackpackUpgradePopUp::StateHasChanged() {
    gearHolder->SetAmount(static_cast<float>(profileManager->Get<WeaponProfile>()->Gears()));
    gemHolder->SetAmount(static_cast<float>(heroProfile->Gems()));

    const int level = heroProfile->BackPackSlot().Level;
    const HeroBackPackUpgradeData& table = towerUpgradeData->GetHeroBackPackUpgradeData();
    // The label counts from 1 while the table takes the stored level, so a stored 4 reads as 5 and
    // looks up the capacities for 4 and 5.
    levelLabel->SetText(SlotLevelText(level));
    oldCapacity->SetText(std::to_string(table.GetCapacity(level)));
    newCapacity->SetText(std::to_string(table.GetCapacity(SaturatingAdd(level, 1))));
    priceLabel->SetText(NextPriceText(CurrentSlotName));
    // Only this marker changes. The button itself isn't switched off here, so LevelUp can also run
    // when the upgrade can't be bought.
    levelUpDisabled->SetActive(!heroService->CanUpgradeHeroSlotLevel(CurrentSlotName));
}

void HeroBackpackUpgradePopUp::OnReady(const PopupParameters&) {
    levelUpButton->onClick.Add(this, &HeroBackpackUpgradePopUp::LevelUp);
    heroProfile->OnChanged.Add(this, &HeroBackpackUpgradePopUp::StateHasChanged);
}

void HeroBackpackUpgradePopUp::LevelUp() {
    eventBus->Publish(BusKeys::ButtonClicked);
    // Has to come before the upgrade, since it asks whether the next level can be bought. Asked
    // afterwards, it would judge the level after that one, and a player who had just spent the
    // last gems would get no celebration.
    CelebrateIfAffordable(HeroSlotNames::HeroBackpack);
    heroService->UpgradeHeroSlotLevel(HeroSlotNames::HeroBackpack);
}

}  // namespace pellowin

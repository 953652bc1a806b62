/*
 * Fills the equipment slots of the hero screen and shows when an upgrade can be paid.
 * HeroSlotWidget is passive: its owner pushes data and the upgrade mark in and hears clicks
 * through OnClick. BackPackSlot looks after itself and asks the hero service again whenever the
 * hero profile changes.
 */
#include "game/ui/menus/hero/hero_slot_widget.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/contracts/i_hero_service.h"
#include "game/data/profiles/hero_profile.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/device/localization/localize.h"
#include "game/frame/bootstrapper.h"
#include "game/ui/menus/hero/hero_item_button.h"

namespace pellowin {

void HeroSlotWidget::Fields(FieldList& fields) {
    fields.Add("levelLabel", levelLabel).Required();
    fields.Add("itemCell", itemCell).Required();
    fields.Add("upgradeIcon", upgradeIcon).Required();
    fields.Add("upgradeButton", upgradeButton).Required();
}

void HeroSlotWidget::SetData(const HeroSlotData& data) {
    // Nothing is put between the two parts, so any space has to come from the localized prefix or
    // the level text.
    levelLabel->SetText(Localize("TEXT_LEVEL_LABLE") + data.levelText);
    itemCell->Initialize(data.itemID, data.icon, data.grade);
}

void HeroSlotWidget::SetUpgradable(bool isUpgradable) {
    upgradeIcon->SetActive(isUpgradable);
}

void HeroSlotWidget::OnCreate() {
    // Passes the click on, so that listeners depend on the widget's signal and not on its private
    // button.
    upgradeButton->onClick.Add(this, [this] { OnClick.Invoke(); });
}

void BackPackSlot::Fields(FieldList& fields) {
    fields.Add("badge", badge).Required();
}

void BackPackSlot::OnCreate() {
    Bootstrapper::OnReadyAddListener(this, [this](IHeroService& heroService, IPlayerProfileManager& profiles) {
        // The service is captured by reference, so it has to outlive this subscription.
        profiles.Get<HeroProfile>()->OnChanged.Add(this, [this, &heroService] {
            badge->SetActive(heroService.CanUpgradeHeroSlotLevel(HeroSlotNames::HeroBackpack));
        });
    });
}

}  // namespace pellowin

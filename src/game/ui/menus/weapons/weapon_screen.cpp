/*
 * Shows the player's gear count and redraws it when the weapon profile changes. OnReady fetches
 * the profile, announces that the screen is open and then subscribes.
 */
#include "game/ui/menus/weapons/weapon_screen.h"

#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/weapon_profile.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/ui/widgets/currency_holder.h"

namespace pellowin {

void WeaponScreen::Fields(FieldList& fields) {
    fields.Add("gearHolder", gearHolder).Required();
}

// Needs weaponProfile, which OnReady sets before it subscribes this method.
void WeaponScreen::StateHasChanged() {
    gearHolder->SetAmount(static_cast<float>(weaponProfile->Gears()));
}

void WeaponScreen::OnCreate() {
    Bootstrapper::OnReadyAddListener(this, &WeaponScreen::OnReady);
}

void WeaponScreen::OnReady(IPlayerProfileManager& profiles, IEventBus& eventBus) {
    weaponProfile = profiles.Get<WeaponProfile>();
    eventBus.Publish(BusKeys::WeaponScreenOpened);
    weaponProfile->OnChanged.Add(this, &WeaponScreen::StateHasChanged);
}

}  // namespace pellowin

/*
 * Passes saves to the manager given by Setup, dropping them while there is none, and carries out
 * resets.
 */
#include "game/data/profiles/user_profile.h"

#include "engine/scene/scene.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "platform/device.h"

namespace pellowin {

void UserProfile::EagerSignal::Add(Owner owner, Signal<>::Listener listener) {
    // Must run before the move below, which leaves `listener` unusable.
    listener();
    signal.Add(owner, std::move(listener));
}

void UserProfile::Save(bool immediate) {
    if (profileManager) profileManager->Save(*this, immediate);
}

void UserProfile::ResetTo(UserProfile& firstRun) {
    FieldsOf(*this).CopyFrom(FieldsOf(firstRun));
    Shared<Device>().preferences->DeleteKey(Key());
}

}  // namespace pellowin

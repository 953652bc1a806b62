/*
 * Puts the stored vibration setting between callers and the device's haptics. A request reaches
 * the device when the profile exists and its switch is on, so a null profile counts as off.
 */
#include "game/device/haptics/vibration_manager.h"

#include "core/log.h"
#include "engine/scene/scene.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/setting_profile.h"
#include "platform/device.h"

namespace pellowin {

VibrationManager::VibrationManager(IPlayerProfileManager& playerProfile)
    : playerProfile(playerProfile),
      settingProfile(playerProfile.Get<SettingProfile>()),
      feedback(*Shared<Device>().haptics) {}

bool VibrationManager::IsVibrateEnabled() const {
    return settingProfile && settingProfile->VibrationValue();
}

void VibrationManager::SetVibrateEnable(bool value) {
    if (!settingProfile) {
        Log::Warning("SettingProfile is null. Can not change vibration setting.");
        return;
    }
    settingProfile->SetVibrationValue(value);
    playerProfile.Save(*settingProfile, false);
    // Runs after the new value is stored, because `Haptic` reads it back: switching on gives a
    // light tap, switching off stays silent.
    Haptic(HapticFeedbackType::Light);
}

void VibrationManager::Haptic(HapticFeedbackType type) {
    if (IsVibrateEnabled()) feedback.Play(type);
}

}  // namespace pellowin

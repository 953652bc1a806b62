#pragma once

#include "game/device/haptics/android_haptic_feedback.h"

namespace pellowin {

class IPlayerProfileManager;
class SettingProfile;

/// Lets haptic feedback through to the device while the player's switch is on.
class VibrationManager final : public IVibrationManager {
public:
    explicit VibrationManager(IPlayerProfileManager& playerProfile);

    bool IsVibrateEnabled() const;
    void SetVibrateEnable(bool value) override;
    void Haptic(HapticFeedbackType type) override;

private:
    IPlayerProfileManager& playerProfile;
    SettingProfile* settingProfile;
    AndroidHapticFeedback feedback;
};

}  // namespace pellowin

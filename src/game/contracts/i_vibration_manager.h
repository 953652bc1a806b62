#pragma once

namespace pellowin {

/// `HeroDeath`, `EnemyStationDestroyed` and `BossKilled` are short patterns; the others are felt once.
enum class HapticFeedbackType {
    Light,
    Medium,
    Heavy,
    Success,
    Warning,
    Error,
    Selection,
    HeroDeath,
    EnemyStationDestroyed,
    BossKilled,
    SawDamageTick,
};

/// Haptic feedback, behind the player's switch.
class IVibrationManager {
public:
    virtual ~IVibrationManager() = default;

    /// Stores the switch. Turning it on plays a sample.
    virtual void SetVibrateEnable(bool value) = 0;
    virtual void Haptic(HapticFeedbackType type) = 0;
};

}  // namespace pellowin

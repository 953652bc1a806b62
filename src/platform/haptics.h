#pragma once

namespace pellowin {

/// The kinds of single feedback, numbered as Android's views number them.
enum class HapticConstant {
    LongPress = 0,
    VirtualKey = 1,
    KeyboardTap = 3,
    ClockTick = 4,
    ContextClick = 6,
    Confirm = 16,
    Reject = 17,
};

/// The first API level that knows `Confirm` and `Reject`.
inline constexpr int kConfirmAndRejectApiLevel = 30;

/// The bridge to whatever can shake the player's hand.
class IHaptics {
public:
    virtual ~IHaptics() = default;

    /// Makes the bridge ready. Answers false, quietly, on a device that has nothing to shake.
    virtual bool Connect() = 0;

    virtual int ApiLevel() const = 0;

    /// Starts one feedback without waiting for it. Throws when the device fails; `Connect` then starts afresh.
    virtual void PerformHapticFeedback(HapticConstant constant) = 0;
};

}  // namespace pellowin

#pragma once

#include <span>

#include "engine/scene/routine.h"
#include "game/contracts/i_vibration_manager.h"

namespace pellowin {

class IHaptics;

/// Turns the game's kinds of feedback into the device's, and plays the patterns. It connects on first use, and again
/// after any failure.
class AndroidHapticFeedback final : public Tracked {
public:
    explicit AndroidHapticFeedback(IHaptics& bridge) : bridge(bridge) {}

    /// A pattern cuts off the one before it.
    void Play(HapticFeedbackType type);

    struct Step {
        HapticFeedbackType type;
        /// Real time, so that a pattern goes on through a pause.
        Seconds delayAfter = 0;
    };

private:
    Routine PlayPattern(std::span<const Step> steps);
    void PlaySingle(HapticFeedbackType type);
    bool EnsureInitialized();

    IHaptics& bridge;
    bool initialized = false;
    RoutineHandle currentPattern;
};

}  // namespace pellowin

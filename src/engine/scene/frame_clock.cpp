/*
 * Adds up clamped, scaled game time and hands it out in fixed steps.
 */
#include "engine/scene/frame_clock.h"

namespace pellowin {

void FrameClock::BeginFrame(double realSeconds) {
    const double gameSeconds = Clamp<double>(realSeconds, 0, kLongestFrame) * scale;
    ++frameCount;
    realTime += realSeconds;
    gameTime += gameSeconds;
    realDelta = static_cast<Seconds>(realSeconds);
    delta = static_cast<Seconds>(gameSeconds);
}

bool FrameClock::NextFixedStep() {
    constexpr double kSlack = 1e-6;
    // From zero, 0.05 s of game time gives steps at 0.02 and 0.04; 0.06 is not due.
    isInFixedStep = FixedNow() + kExactStep <= gameTime + kSlack;
    if (isInFixedStep) ++stepCount;
    return isInFixedStep;
}

}  // namespace pellowin

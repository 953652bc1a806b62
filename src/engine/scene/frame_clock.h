#pragma once

#include <cstdint>

#include "core/maths.h"

namespace pellowin {

/// Turns the real time that frames take into game time and fixed steps.
class FrameClock {
public:
    static constexpr Seconds kFixedStep = 0.02f;
    /// After a stall the game slows down instead of running ever more steps to catch up.
    static constexpr Seconds kLongestFrame = 0.1f;

    void BeginFrame(double realSeconds);
    /// Enters the next fixed step, or leaves the last one and answers false when no more is due.
    bool NextFixedStep();

    double Now() const { return isInFixedStep ? FixedNow() : gameTime; }
    double FixedNow() const { return static_cast<double>(stepCount) * kExactStep; }
    double RealNow() const { return realTime; }
    Seconds Delta() const { return isInFixedStep ? kFixedStep : delta; }
    Seconds RealDelta() const { return realDelta; }
    std::int64_t Frame() const { return frameCount; }
    bool IsInFixedStep() const { return isInFixedStep; }
    /// How far this frame lies between the last fixed step and the next, from 0 to 1.
    float StepFraction() const { return Clamp01(static_cast<float>((gameTime - FixedNow()) / kExactStep)); }
    float Scale() const { return scale; }
    void SetScale(float value) { scale = Clamp(value, 0.0f, kFastest); }

private:
    static constexpr double kExactStep = 0.02;
    static constexpr float kFastest = 100;

    double gameTime = 0;
    double realTime = 0;
    std::int64_t stepCount = 0;
    std::int64_t frameCount = 0;
    Seconds delta = 0;
    Seconds realDelta = 0;
    float scale = 1;
    bool isInFixedStep = false;
};

}  // namespace pellowin

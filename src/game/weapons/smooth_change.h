#pragma once

#include "core/maths.h"

namespace pellowin {

/// A value on its way from one end to another, slow at both.
template <class T>
class SmoothChange {
public:
    void Start(const T& start, const T& end, Seconds length) {
        from = start;
        to = end;
        duration = length;
        elapsed = 0;
        isRunning = true;
    }
    void Stop() { isRunning = false; }

    /// Answers the value after that much more time.
    T Advance(Seconds step) {
        elapsed += step;
        isRunning = elapsed < duration;
        return isRunning ? Lerp(from, to, SmoothStep(elapsed / duration)) : to;
    }

    bool IsRunning() const { return isRunning; }
    const T& Target() const { return to; }

private:
    static float SmoothStep(float t) { return t * t * (3 - 2 * t); }

    T from{};
    T to{};
    Seconds duration = 0;
    Seconds elapsed = 0;
    bool isRunning = false;
};

}  // namespace pellowin

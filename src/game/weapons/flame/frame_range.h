#pragma once

#include "core/fields.h"
#include "core/maths.h"

namespace pellowin {

/// Its number is what the flame shader gets as "_Phase".
enum class FlamePart { None, Start, Loop, End };

/// The frames of a flame's sheet that make one of its parts, counted from 0 and including the last.
struct FrameRange {
    void Fields(FieldList& fields);
    void Validate();

    int FrameCount() const { return std::max(1, lastFrame - firstFrame + 1); }
    /// `playTime`, or without one the time that its frames take at their own rate.
    Seconds GetPartDuration(Seconds playTime) const;
    /// Without `loop` the last frame holds.
    int CalculateFrameByFPS(Seconds elapsed, bool loop) const;
    /// Spreads the frames evenly over `duration`.
    int CalculateFrameByDuration(Seconds elapsed, Seconds duration) const;

    int firstFrame = 0;
    int lastFrame = 0;
    float fps = 12;
};

}  // namespace pellowin

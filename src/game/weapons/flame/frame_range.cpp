/*
 * Turns elapsed time into a frame number of the sheet, either at the range's own rate or spread
 * over a given duration.
 */
#include "game/weapons/flame/frame_range.h"

namespace pellowin {
namespace {

constexpr float kLowestFps = 0.01f;
constexpr Seconds kShortestDuration = 0.01f;

}  // namespace

void FrameRange::Fields(FieldList& fields) {
    fields.Add("firstFrame", firstFrame);
    fields.Add("lastFrame", lastFrame);
    fields.Add("fps", fps);
}

void FrameRange::Validate() {
    firstFrame = std::max(firstFrame, 0);
    lastFrame = std::max(lastFrame, firstFrame);
    fps = std::max(fps, kLowestFps);
}

// With no play time, 6 frames at 12 fps last 0.5 s. The lower bound on fps keeps the division from
// meeting 0.
Seconds FrameRange::GetPartDuration(Seconds playTime) const {
    return playTime > 0 ? playTime : static_cast<float>(FrameCount()) / std::max(fps, kLowestFps);
}

// For frames 4 to 7 at 12 fps, 0.5 s passes 6 frames: looping gives 4 + 6 % 4 = 6, otherwise 7
// holds.
int FrameRange::CalculateFrameByFPS(Seconds elapsed, bool loop) const {
    const int passed = FloorToInt(std::max(fps, kLowestFps) * elapsed);
    return firstFrame + (loop ? passed % FrameCount() : Clamp(passed, 0, FrameCount() - 1));
}

int FrameRange::CalculateFrameByDuration(Seconds elapsed, Seconds duration) const {
    const float progress = Clamp01(elapsed / std::max(duration, kShortestDuration));
    // Full progress would give FrameCount itself, one past the range, hence the cap.
    return firstFrame + std::min(FloorToInt(progress * static_cast<float>(FrameCount())), FrameCount() - 1);
}

}  // namespace pellowin

#include "playtest/monkey.h"

#include "playtest/game_view.h"
#include "playtest/playtester.h"

namespace pellowin {
namespace {

constexpr float kAimedShare = 0.85f;
constexpr float kDragShare = 0.15f;
constexpr float kLongPauseShare = 0.1f;
constexpr float kLongestDrag = 0.6f;
constexpr float kShortPause = 0.3f;
constexpr float kLongPause = 4;

Vec2 PointIn(const Rect& area, Rng& rng) {
    return {rng.Range(area.min.x, area.max.x), rng.Range(area.min.y, area.max.y)};
}

}  // namespace

void RunMonkey(Playtester& tester, double seconds) {
    const SimulatedClock& clock = *tester.GetDevice().clock;
    const WindowSize size = tester.Settings().size;
    const Rect window{{}, {static_cast<float>(size.width), static_cast<float>(size.height)}};
    const std::int64_t endMs = clock.TrueUnixMs() + TruncateToInt64(seconds * 1000);
    Rng rng(Rng(tester.Settings().seed).NextBits() ^ static_cast<std::uint64_t>(clock.TrueUnixMs()));

    tester.Start();
    while (clock.TrueUnixMs() < endMs) {
        const std::vector<TappableControl> controls = FindTappableControls();
        const bool isAimed = !controls.empty() && rng.Value() < kAimedShare;
        const Vec2 point =
            isAimed ? controls[rng.Range(0, static_cast<int>(controls.size()))].point : PointIn(window, rng);
        if (rng.Value() < kDragShare) {
            const Vec2 end = PointIn(window, rng);
            tester.Drag(point, end, rng.Range(0.0f, kLongestDrag));
        } else {
            tester.Tap(point);
        }
        const float longestPause = rng.Value() < kLongPauseShare ? kLongPause : kShortPause;
        tester.Wait(rng.Range(0.0f, longestPause));
    }
}

}  // namespace pellowin

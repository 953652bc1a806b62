/*
 * Plays the game with random but repeatable input until the virtual clock reaches an end time.
 * RunMonkey starts the game and lets Monkey make one move after another; each looks up the
 * controls or drag handles on the screen at that moment, so nothing found for one move is used for
 * the next. Every random choice within a run comes from one generator, so the order of the draws
 * is part of what a seed reproduces.
 */
#include "playtest/monkey.h"

#include "engine/scene/scene.h"
#include "engine/ui/input/pointer_handlers.h"
#include "playtest/game_view.h"
#include "playtest/playtester.h"

namespace pellowin {
namespace {

constexpr float kAimedShare = 0.85f;
constexpr float kDragShare = 0.15f;
constexpr float kTwoFingerShare = 0.1f;
constexpr float kLongPauseShare = 0.1f;
constexpr float kLongestDrag = 0.6f;
constexpr float kShortPause = 0.3f;
constexpr float kLongPause = 4;

class Monkey {
public:
    Monkey(Playtester& tester, std::uint64_t seed) : tester(tester), rng(seed) {}

    void MakeMove() {
        const float choice = rng.Value();
        // The shares are stacked: below 0.15 drags, from there to 0.25 taps with two fingers, and
        // the rest, three in four, taps once.
        if (choice < kDragShare) {
            Drag();
        } else if (choice < kDragShare + kTwoFingerShare) {
            TapWithTwoFingers();
        } else {
            tester.Tap(PointAmong(ControlPoints()));
        }
        const float longestPause = rng.Value() < kLongPauseShare ? kLongPause : kShortPause;
        tester.Wait(rng.Range(0.0f, longestPause));
    }

private:
    void Drag() {
        const Vec2 from = PointAmong(HandlePoints());
        const Vec2 to = AnyPoint();
        tester.Drag(from, to, rng.Range(0.0f, kLongestDrag));
    }

    /// Both are lifted in one frame, so that the second tap lands on what the first has just changed.
    void TapWithTwoFingers() {
        const std::vector<Vec2> controls = ControlPoints();
        const Vec2 points[] = {PointAmong(controls), PointAmong(controls)};
        for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
            for (const int finger : {0, 1})
                tester.Send(PointerEvent{phase, finger, points[finger].x, points[finger].y});
            tester.Step();
        }
    }

    static std::vector<Vec2> ControlPoints() {
        std::vector<Vec2> points;
        for (const TappableControl& control : FindTappableControls()) points.push_back(control.point);
        return points;
    }

    /// Of blocks, lists, sliders and the aiming pad.
    static std::vector<Vec2> HandlePoints() {
        std::vector<Vec2> points;
        Scene::Current().Root().Visit(Search::ActiveOnly, [&](Object& object) {
            const std::optional<Vec2> point = object.Get<IDragHandler>() ? FindTapPoint(object) : std::nullopt;
            if (point) points.push_back(*point);
            return false;
        });
        return points;
    }

    /// Mostly.
    Vec2 PointAmong(const std::vector<Vec2>& points) {
        if (points.empty() || rng.Value() >= kAimedShare) return AnyPoint();
        // The index must stay below the size, so the upper end of this range has to be exclusive.
        return points[rng.Range(0, static_cast<int>(points.size()))];
    }

    Vec2 AnyPoint() {
        const WindowSize size = tester.Settings().size;
        return {rng.Range(0.0f, static_cast<float>(size.width)), rng.Range(0.0f, static_cast<float>(size.height))};
    }

    Playtester& tester;
    Rng rng;
};

}  // namespace

void RunMonkey(Playtester& tester, double seconds) {
    const SimulatedClock& clock = *tester.GetDevice().clock;
    const std::int64_t endMs = clock.TrueUnixMs() + TruncateToInt64(seconds * 1000);
    // Mixing in the clock gives a second run in the same script other moves, while the same seed
    // at the same time repeats them.
    Monkey monkey(tester, Rng(tester.Settings().seed).NextBits() ^ static_cast<std::uint64_t>(clock.TrueUnixMs()));

    // The first move reads the scene before it sends anything, so the game must exist by now.
    tester.Start();
    while (clock.TrueUnixMs() < endMs) monkey.MakeMove();
}

}  // namespace pellowin

#pragma once

#include <functional>

#include "core/rng.h"
#include "playtest/autoplay/hands.h"

namespace pellowin {

/// A player who mostly taps at random, now and then plays well, and has a device on which everything goes wrong.
class ErraticPlayer {
public:
    /// The tester's seed decides what the player does.
    explicit ErraticPlayer(Playtester& tester);

    /// One mishap, then from a few seconds to one run of play.
    void PlayALittle();

    // These three start from wherever the game is. They throw `PlaytestFailure` at a dead end.
    /// To the preparation screen, with nothing over it. A run is given up.
    void GoHome();
    void StartRun();
    /// As well as `autoplay` can.
    void PlayWholeRun();

private:
    void SufferMishap();
    void LeaveForAWhile();
    void Resize();
    void BrowseTab();
    /// Makes the move until the goal is reached, and meanwhile obeys the tutorial and closes popups.
    void Pursue(std::string_view goal, const std::function<bool()>& isReached, const std::function<bool()>& move);
    /// After one step of a lesson, waits a little for its next.
    void AwaitLesson();
    bool StepHomeward();

    Playtester& tester;
    Hands hands;
    Rng rng;
};

}  // namespace pellowin

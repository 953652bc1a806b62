#pragma once

#include <iosfwd>
#include <optional>
#include <vector>

#include "game/data/enums.h"
#include "playtest/autoplay/run_report.h"

namespace pellowin {

class Playtester;

struct AutoplayPlan {
    int untilLevel = 1;
    std::optional<int> maxRuns;
    /// The only weapon it buys, on a level that offers it.
    std::optional<WeaponName> favourite;
    bool buysNothing = false;
};

/// Plays as a sensible player would, by taps alone: it follows the tutorial, buys what it can afford, fires its
/// abilities, takes its rewards and waits for energy. It prints a line for each run, and stops on the preparation
/// screen once the level is reached or the runs are used up. Throws `PlaytestFailure` when it is stuck.
std::vector<RunReport> Autoplay(Playtester& tester, const AutoplayPlan& plan, std::ostream& out);

}  // namespace pellowin

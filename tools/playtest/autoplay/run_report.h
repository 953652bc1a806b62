#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/signal.h"
#include "engine/scene/routine.h"

namespace pellowin {

/// The figures of one run that a designer balances the game by.
struct RunReport {
    /// Counted from 1.
    int number = 0;
    int level = 0;
    /// The name of an `EndGameReason`.
    std::string result;
    double seconds = 0;
    int coins = 0;
    int checkpoints = 0;
    /// From the end of the boss's entrance.
    double bossSeconds = 0;
    /// How many enemies were in view on the way to the boss, on average and at most.
    double crowd = 0;
    int largestCrowd = 0;
    int abilities = 0;
    /// From the bottom up: each block's level, its weapon and the weapon's level.
    std::string tower;

    std::string ToLine() const;
};

/// Watches the running game, and reports each run once its last popup has closed.
class RunWatcher final : public Tracked {
public:
    explicit RunWatcher(std::function<void(const RunReport&)> onReport);

private:
    void Begin(int level);
    /// A respawn is announced as an end too, so only the last one counts.
    void NoteEnd(std::string_view reason);
    Routine KeepCountingCrowd();

    std::function<void(const RunReport&)> onReport;
    RunReport run;
    double startTime = 0;
    std::optional<double> bossTime;
    int crowdCounts = 0;
};

}  // namespace pellowin

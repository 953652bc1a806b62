#pragma once

#include "playtest/playtester.h"

namespace pellowin {

/// The real game in a run that never ends: a tower with all six weapons stands in a crowd of walkers, and nobody dies.
class CrowdedRun {
public:
    explicit CrowdedRun(int enemyCount);

    Playtester& Tester() { return tester; }
    int LiveEnemies() const;

private:
    void StartRun();
    void SpawnCrowd(int enemyCount);

    Playtester tester;
};

}  // namespace pellowin

#pragma once

#include <functional>

#include "game/data/definitions/level_so.h"

namespace pellowin {

struct TimeToSpawnEnemy {
    const Template* EnemyPrefab = nullptr;
    /// Into the wave.
    Seconds SpawnTime = 0;
    /// The lane.
    int Layer = 0;
};

/// Runs one row of a stage's waves. Each wave is laid out at random when the last one ends, with a size and a length
/// that follow the row's curves over the time since the first.
class SpawnConfig {
public:
    using Spawn = std::function<void(const TimeToSpawnEnemy&, const EnemyObjectSO& kind)>;

    explicit SpawnConfig(const EnemySpawnData& row) : row(row), CurrentSpawnDuration(row.SpawnDuration.Evaluate(0)) {}

    /// One fixed step.
    void Step(const Spawn& spawn);

private:
    void StartWave();

    EnemySpawnData row;
    Seconds Timer = 0;
    /// Into the wave. The first step finds a wave that is long over.
    Seconds timerSpawnCalculator = kUnlimited;
    Seconds CurrentSpawnDuration;
    std::vector<TimeToSpawnEnemy> spawnTimeDatas;
    std::size_t spawnTimeIndex = 0;
};

}  // namespace pellowin

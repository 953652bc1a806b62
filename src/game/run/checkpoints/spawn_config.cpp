/*
 * Steps through one wave at a time, handing due entries to the caller's callback. Timer keeps
 * running across waves and feeds the curves, while timerSpawnCalculator starts again with each
 * wave.
 */
#include "game/run/checkpoints/spawn_config.h"

#include "core/stable_sort.h"
#include "engine/scene/scene.h"

namespace pellowin {

void SpawnConfig::Step(const Spawn& spawn) {
    Timer += Time::kFixedStep;
    if (timerSpawnCalculator > CurrentSpawnDuration) return StartWave();

    // The entries are sorted by time, so the loop can stop at the first that is not yet due;
    // several due in one step go out together.
    while (spawnTimeIndex < spawnTimeDatas.size() && spawnTimeDatas[spawnTimeIndex].SpawnTime <= timerSpawnCalculator) {
        const TimeToSpawnEnemy& entry = spawnTimeDatas[spawnTimeIndex++];
        if (entry.EnemyPrefab) spawn(entry, *row.EnemyObjectSO);
    }
    timerSpawnCalculator += Time::kFixedStep;
}

void SpawnConfig::StartWave() {
    timerSpawnCalculator = 0;
    spawnTimeIndex = 0;
    spawnTimeDatas.clear();
    if (row.Layers.empty()) return;

    CurrentSpawnDuration = row.SpawnDuration.Evaluate(Timer);
    // The count is rounded up, so 2.1 on the curve gives 3 enemies, and zero or less gives an
    // empty wave.
    for (int left = CeilToInt(row.SpawnCount.Evaluate(Timer)); left > 0; --left) {
        TimeToSpawnEnemy& entry = spawnTimeDatas.emplace_back();
        entry.Layer = row.Layers[Random().Range(0, static_cast<int>(row.Layers.size()))];
        entry.EnemyPrefab = row.EnemyObjectSO->GetPrefab();
        entry.SpawnTime = Random().Range(0.0f, CurrentSpawnDuration);
    }
    StableSort(spawnTimeDatas, &TimeToSpawnEnemy::SpawnTime);
}

}  // namespace pellowin

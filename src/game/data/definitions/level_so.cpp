/*
 * Reads what a level is made of, picks the stage for an index and draws a prefab for an enemy. A
 * LevelSO holds its stages, a stage its EnemySpawnData rows, and a row refers to an EnemyObjectSO,
 * whose GetPrefab chooses the template. The thumbnails of the level selection are read here too,
 * apart from that chain.
 */
#include "game/data/definitions/level_so.h"

#include "core/log.h"
#include "engine/assets/template.h"

namespace pellowin {

void EnemyObjectSO::Fields(FieldList& fields) {
    fields.Add("enemyPrefabs", enemyPrefabs);
    fields.Add("ObjectToSpawn", ObjectToSpawn);
}

const Template* EnemyObjectSO::GetPrefab() const {
    // An empty list has no valid index to draw, so this check has to come first.
    if (enemyPrefabs.empty()) {
        Log::Error("Enemy Prefabs is null in EnemyObjectSO: {}", AssetName());
        return nullptr;
    }
    // Drawn anew on each call, so a caller that needs the same look twice has to keep the pointer.
    return enemyPrefabs[Random().Range(0, static_cast<int>(enemyPrefabs.size()))].Get();
}

void EnemySpawnData::Fields(FieldList& fields) {
    fields.Add("IsEnable", IsEnable);
    fields.Add("EnemyObjectSO", EnemyObjectSO);
    fields.Add("SpawnCount", SpawnCount);
    fields.Add("SpawnDuration", SpawnDuration);
    fields.Add("Layers", Layers);
}

void StageData::Fields(FieldList& fields) {
    fields.Add("StagePrefab", StagePrefab);
    fields.Add("checkpoint", checkpoint);
    fields.Add("enemySpawnData", enemySpawnData);
}

void LevelSO::Fields(FieldList& fields) {
    fields.Add("backgroundPrefab", backgroundPrefab);
    // The stored names count from 1 and the array from 0. A longer array also needs a line here,
    // or its new stage keeps its default values.
    fields.Add("stage1", stages[0]);
    fields.Add("stage2", stages[1]);
    fields.Add("stage3", stages[2]);
    fields.Add("stage4", stages[3]);
    fields.Add("stage5", stages[4]);
    fields.Add("bossStage", bossStage);
    fields.Add("prefabTower", prefabTower);
    fields.Add("prefabBlockBaseUpgrade", prefabBlockBaseUpgrade);
}

const StageData& LevelSO::GetStageData(int stageIndex) const {
    // Index 4 gives stage5; 5 and -1 both give the boss stage.
    return stageIndex >= 0 && stageIndex < std::ssize(stages) ? stages[stageIndex] : bossStage;
}

void LevelThumbNailItem::Fields(FieldList& fields) {
    fields.Add("prefab", prefab);
    fields.Add("name", name);
    fields.Add("nameLocalizationKey", nameLocalizationKey);
    fields.Add("levelIndex", levelIndex);
}

void LevelThumbnailSO::Fields(FieldList& fields) {
    fields.Add("ThumbnailList", ThumbnailList);
}

}  // namespace pellowin

#pragma once

#include <array>

#include "engine/assets/asset_ref.h"
#include "game/data/enums.h"

namespace pellowin {

/// The definition of one kind of enemy.
class EnemyObjectSO final : public Asset {
public:
    std::vector<TemplateRef> enemyPrefabs;
    /// What its behaviour modules spawn.
    std::vector<TemplateRef> ObjectToSpawn;

    /// One of its looks, at random. Null, after logging an error, when it has none.
    const Template* GetPrefab() const;
    const std::vector<TemplateRef>& GetObjectToSpawn() const { return ObjectToSpawn; }
    void Fields(FieldList& fields) override;
};

/// One row of a stage's waves.
struct EnemySpawnData {
    bool IsEnable = true;
    AssetRef<pellowin::EnemyObjectSO> EnemyObjectSO;
    Curve SpawnCount;
    Curve SpawnDuration;
    /// The lanes that it may use.
    std::vector<int> Layers;

    void Fields(FieldList& fields);
};

struct StageData {
    /// The checkpoint; in the boss stage, the boss.
    TemplateRef StagePrefab;
    /// Which checkpoint strength applies.
    CheckpointType checkpoint{};
    std::vector<EnemySpawnData> enemySpawnData;

    void Fields(FieldList& fields);
};

/// The definition of a level: its scenery, five stages and a boss.
class LevelSO final : public Asset {
public:
    TemplateRef backgroundPrefab;
    std::array<StageData, 5> stages;
    StageData bossStage;
    TemplateRef prefabTower;
    /// By block level.
    std::vector<TemplateRef> prefabBlockBaseUpgrade;

    /// The boss stage for any index but 0 to 4.
    const StageData& GetStageData(int stageIndex) const;
    const StageData& GetBossData() const { return bossStage; }
    void Fields(FieldList& fields) override;
};

struct LevelThumbNailItem {
    TemplateRef prefab;
    std::string name;
    std::string nameLocalizationKey;
    int levelIndex = 0;

    void Fields(FieldList& fields);
};

/// The pictures of the level selection.
class LevelThumbnailSO final : public Asset {
public:
    std::vector<LevelThumbNailItem> ThumbnailList;

    void Fields(FieldList& fields) override;
};

}  // namespace pellowin

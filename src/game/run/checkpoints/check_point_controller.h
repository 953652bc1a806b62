#pragma once

#include "game/combat/damageable.h"
#include "game/contracts/run_registries.h"
#include "game/run/checkpoints/spawn_config.h"

namespace pellowin {

class BoxCollider;
class EnemyController;
class IEnemyStateRepository;
class IEventBus;
class IfollowCamera;
class IGameService;
class ILevelService;
class IPlayerProfileManager;
class IPoolSystem;
class IResourceManager;
class IRewardSystem;
class SpriteDamageFlash;

/// The structure that ends a stage. While it is the live one, which the registry decides by enabling it, it sends
/// waves of enemies down the lanes. Destroying it kills them, pays the stage's rewards and clears the road.
///
/// The boss stage is one too, which cannot be damaged because it lacks `addToEnemyRegistryOnStart`.
class CheckPointController final : public Damageable, public IWeight {
public:
    static constexpr int kBossStage = 5;

    void Fields(FieldList& fields) override;

    /// Without `stageData` it takes the current level's.
    void Setup(int index, const StageData* stageData = nullptr);
    /// Goes at once with its enemies, and pays nothing.
    void DeadWithoutNotify();
    int StageIndex() const { return stageIndex; }
    /// Where its anchor is, wherever it may be riding itself.
    Vec3 BasePosition() const;

    Team GetTeam() const override { return Team::Enemy; }
    void OnDamage() override;
    void Dead() override;
    Vec3 Position() const override;
    float Weight() const override { return 1; }

private:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

    void Init(IResourceManager& resourceManager, IfollowCamera& followCamera);
    void SpawnEnemy(const TimeToSpawnEnemy& entry, const EnemyObjectSO& kind);
    void LeaveRegistry();
    /// Those it spawned that are still about, in the order in which each body first came.
    std::vector<Ref<EnemyController>> TakeOwnEnemies();
    void GrantRewards();

    bool addToEnemyRegistryOnStart = false;
    Ref<Object> spawnPoint;
    Ref<BoxCollider> collider2D;
    bool isUndergroundCheckpoint = false;
    float undergroundJumpForce = 20;
    float undergroundJumpForcex = 10;
    TemplateRef distructionParticle;

    IEnemyStateRepository* enemyState = nullptr;
    IPlayerProfileManager* profileManager = nullptr;
    ILevelService* levelService = nullptr;
    IPoolSystem* poolSystem = nullptr;
    ICheckPointRegistry* checkpointRegistry = nullptr;
    IGameService* gameService = nullptr;
    IEventBus* eventBus = nullptr;
    IEnemyRegistry* enemyRegistry = nullptr;
    IRewardSystem* rewardSystem = nullptr;
    const Template* coinParticle = nullptr;
    const Template* stageRewardItem = nullptr;
    Ref<Object> levelController;
    Ref<SpriteDamageFlash> flash;

    std::vector<SpawnConfig> enemySpawnDatas;
    std::vector<Ref<EnemyController>> enemyControllers;
    int stageIndex = 0;
    bool IsInited = false;
};

}  // namespace pellowin

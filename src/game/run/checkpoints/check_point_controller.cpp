/*
 * Runs one stage's structure from registration to destruction. Init joins the registry and sizes
 * the collider, while Setup supplies the stage's health and turns its rows into SpawnConfigs; the
 * two may come in either order. While the game is playing, each fixed step advances those configs,
 * which call back into SpawnEnemy, and the spawned enemies are remembered in enemyControllers.
 * Both ways out, Dead and DeadWithoutNotify, leave the registry first and then deal with the
 * enemies that still belong here.
 */
#include "game/run/checkpoints/check_point_controller.h"

#include "core/lists.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/combat/coins/coin_burst.h"
#include "game/combat/flashes/sprite_damage_flash.h"
#include "game/contracts/i_follow_camera.h"
#include "game/contracts/i_game_service.h"
#include "game/contracts/i_level_service.h"
#include "game/contracts/i_reward_system.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/level_profile.h"
#include "game/data/profiles/record_profile.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/resources/i_resource_manager.h"
#include "game/run/checkpoints/stage_rewards.h"
#include "game/run/enemies/enemy_controller.h"
#include "game/run/enemies/lanes.h"
#include "game/run/scenery/environment_view.h"
#include "game/ui/widgets/stage_reward_item.h"

namespace pellowin {
namespace {

// Lifts the point that Position() reports one unit above the object's own.
constexpr Vec3 kAimOffset{0, 1};
constexpr float kRewardHeight = 3;

constexpr Vec2 kColliderOffset{0, 1.084f};
constexpr float kColliderHeight = 8;
// The view's width is divided by this and then held between the two limits below: a view 18.5 wide
// gives a collider 10 wide, while one 7.4 wide gives 4, which is raised to 5.
constexpr float kCollidersInView = 1.85f;
constexpr float kNarrowestCollider = 5;
constexpr float kWidestCollider = 15;

}  // namespace

void CheckPointController::Fields(FieldList& fields) {
    Damageable::Fields(fields);
    fields.Add("addToEnemyRegistryOnStart", addToEnemyRegistryOnStart);
    fields.Add("spawnPoint", spawnPoint).Required();
    fields.Add("collider2D", collider2D).Required();
    fields.Add("isUndergroundCheckpoint", isUndergroundCheckpoint);
    fields.Add("undergroundJumpForce", undergroundJumpForce);
    fields.Add("undergroundJumpForcex", undergroundJumpForcex);
    fields.Add("distructionParticle", distructionParticle);
}

void CheckPointController::OnCreate() {
    Bootstrapper::Inject(this, enemyState, profileManager, levelService, poolSystem, checkpointRegistry, gameService,
                         eventBus, enemyRegistry, rewardSystem);
    Bootstrapper::OnReadyAddListener(this, &CheckPointController::Init);
}

void CheckPointController::Init(IResourceManager& resourceManager, IfollowCamera& followCamera) {
    const EnvironmentView* level = GetObject().GetInParents<EnvironmentView>();
    // Spawned enemies are parented to the level's object, so without an EnvironmentView above
    // there is nowhere to put them.
    if (!level) throw std::logic_error("StageController must be child of LevelController");
    levelController = &level->GetObject();
    flash = GetObject().Get<SpriteDamageFlash>();
    isReady = addToEnemyRegistryOnStart;
    checkpointRegistry->Add(this);
    // Setup and OnDestroy check this before they touch the registry, so a checkpoint that was
    // never added is not removed either.
    IsInited = true;

    const IReadonlyResourceSet<Template> prefabs = resourceManager.Prefabs();
    // Both templates stay null until their callbacks run, so code that uses them has to cope with
    // null, as GrantRewards does.
    prefabs.LoadFirstOrDefault(this, EntryNamed("StageRewarItem"),
                               [this](Template* found) { stageRewardItem = found; });
    prefabs.LoadFirstOrDefault(this, EntryNamed("CoinUIParticle"), [this](Template* found) { coinParticle = found; });

    const float viewWidth = followCamera.GetCamera().WorldView().Width();
    collider2D->SetOffset(kColliderOffset);
    collider2D->SetSize({Clamp(viewWidth / kCollidersInView, kNarrowestCollider, kWidestCollider), kColliderHeight});
}

void CheckPointController::Setup(int index, const StageData* stageData) {
    stageIndex = index;
    if (!stageData) stageData = &levelService->CurrentLevel()->GetStageData(index);
    ResetHealth(enemyState->GetCheckPointHp(stageData->checkpoint), 0);
    enemySpawnDatas.clear();
    for (const EnemySpawnData& row : stageData->enemySpawnData) {
        // Each enabled row gets a SpawnConfig with its own clock, so the rows run side by side,
        // and another Setup starts them again from zero.
        if (row.IsEnable) enemySpawnDatas.emplace_back(row);
    }
    // It joined the registry before it knew its stage, so it must find its place again.
    if (!IsInited) return;
    checkpointRegistry->Remove(this);
    checkpointRegistry->Add(this);
}

void CheckPointController::OnDestroy() {
    // The spawner can destroy this object without Dead having run. Leaving here as well lets the
    // registry drop it and enable the next stage.
    if (IsInited) LeaveRegistry();
}

Vec3 CheckPointController::BasePosition() const {
    const Object* anchor = GetObject().Parent();
    return (anchor ? *anchor : GetObject()).Position();
}

Vec3 CheckPointController::Position() const {
    return GetObject().Position() + kAimOffset;
}

void CheckPointController::OnFixedUpdate() {
    // The wave clocks advance only past this point, so they stand still whenever the game is not
    // playing and go on from the same place.
    if (!IsInited || !gameService->IsPlaying()) return;
    for (SpawnConfig& waves : enemySpawnDatas) {
        waves.Step([this](const TimeToSpawnEnemy& entry, const EnemyObjectSO& kind) { SpawnEnemy(entry, kind); });
    }
}

void CheckPointController::SpawnEnemy(const TimeToSpawnEnemy& entry, const EnemyObjectSO& kind) {
    Object& object = poolSystem->Instantiate(*entry.EnemyPrefab, levelController.Get());
    PutInLane(object, spawnPoint->Position().XY(), entry.Layer);
    EnemyController* enemy = object.Get<EnemyController>();
    if (!enemy) return;

    // TakeOwnEnemies compares this owner later. Bodies come from a pool, so one that was spawned
    // here may since have been given to another checkpoint.
    enemy->SetSpawnOwner(this);
    enemy->Setup(kind.ObjectToSpawn);
    // The pool may hand out a body that is already listed from an earlier life; a second entry
    // would make the clean-up handle it twice.
    AddUnique(enemyControllers, enemy);
    if (!isUndergroundCheckpoint) return;

    Rigidbody& body = enemy->RigidBody();
    // Clearing the vertical speed first makes the launch independent of any rise or fall the body
    // already had, while its horizontal speed is kept and added to.
    body.SetVelocity({body.Velocity().x, 0});
    body.AddImpulse({undergroundJumpForcex, undergroundJumpForce});
    enemy->SetGrounded(false);
}

void CheckPointController::OnDamage() {
    if (flash) flash->Flash();
    gameService->AddInGameCoin(enemyState->AddCoinOnCheckPointDamage());
    SendCoinBurst(coinParticle, GetObject().Position());
}

void CheckPointController::Dead() {
    Object& object = GetObject();
    // Leaving comes first, so the registry has already enabled the next stage and this one has
    // stopped spawning before its enemies are killed.
    LeaveRegistry();
    // The stage index is a factor, so stage 0 pays no coins here, and a base amount of 50 pays 150
    // at stage 3.
    gameService->AddInGameCoin(SaturatingMultiply(enemyState->AddCoinOnCheckPointDestroy(), stageIndex));
    SendCoinBurst(coinParticle, object.Position());

    // The list is taken out of the member before the loop, so nothing that a death sets off can
    // change what is being walked. It is walked from the last to the first, and health is read at
    // each turn so that an enemy already at zero does not die again.
    const std::vector<Ref<EnemyController>> enemies = TakeOwnEnemies();
    for (auto enemy = enemies.rbegin(); enemy != enemies.rend(); ++enemy) {
        if ((*enemy)->HP() > 0) (*enemy)->Dead();
    }

    GrantRewards();
    if (distructionParticle) Instantiate(*distructionParticle, object.Position(), object.WorldRotation());
    profileManager->Get<RecordProfile>()->SetIsCheckPointDestroyed(true);
    // Published after GrantRewards, so listeners find the profiles already updated, and before
    // Destroy, while the object is still there.
    eventBus->Publish(BusKeys::CheckPointDestroy, stageIndex, profileManager->Get<LevelProfile>()->CurrentLevel());
    object.Destroy();
}

void CheckPointController::DeadWithoutNotify() {
    LeaveRegistry();
    for (const Ref<EnemyController>& enemy : TakeOwnEnemies()) {
        // These enemies go back to the pool without their Dead being called, so they are taken off
        // the enemy registry by hand.
        enemyRegistry->Remove(enemy);
        poolSystem->Destroy(&enemy->GetObject());
    }
    GetObject().Destroy();
}

void CheckPointController::LeaveRegistry() {
    isReady = false;
    checkpointRegistry->Remove(this);
    // More steps may run before the frame's end takes it away.
    SetEnabled(false);
}

std::vector<Ref<EnemyController>> CheckPointController::TakeOwnEnemies() {
    // Drops references that have gone empty, bodies that now belong to another spawner, and bodies
    // that are no longer active. What remains may be killed or returned to the pool on this
    // checkpoint's behalf.
    std::erase_if(enemyControllers, [this](const Ref<EnemyController>& enemy) {
        return !enemy || enemy->SpawnOwner().Get() != this || !enemy->GetObject().IsActive();
    });
    // Leaves the member empty, so a second call returns nothing.
    return std::exchange(enemyControllers, {});
}

void CheckPointController::GrantRewards() {
    // The call writes the rewards into the profiles before the first turn of the loop, so a
    // missing item template costs only the display and not the reward.
    for (const StageReward& reward : GrantStageRewards(*profileManager, stageIndex)) {
        if (!stageRewardItem) continue;
        // Parented to the anchor and not to the checkpoint, so the item outlives the Destroy at
        // the end of Dead.
        Object& pop = Instantiate(*stageRewardItem, GetObject().Parent());
        pop.SetPosition(pop.Position() + Vec3{reward.offsetX, kRewardHeight});
        pop.Require<StageRewardItem>().Init(rewardSystem->GetCurrencyIcon(reward.type), reward.count);
    }
}

}  // namespace pellowin

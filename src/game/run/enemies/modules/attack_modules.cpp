/*
 * Runs the attacks of an enemy's animator states: striking near tower parts, firing projectiles
 * and leaving objects behind. Entering a state reads the settings and resets the timers, and each
 * update then adds a step and acts when enough time has gathered. The strike runs on the enemy's
 * scaled time, the other two on plain fixed steps.
 */
#include "game/run/enemies/modules/attack_modules.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "game/frame/resources/pooled_object_lifetime.h"
#include "game/run/enemies/enemy_controller.h"
#include "game/run/enemies/enemy_projectile.h"
#include "game/run/enemies/tower_targets.h"

namespace pellowin {
namespace {

constexpr std::string_view kShotClip = "Attack";

Object* TakeFromPoolAt(IPoolSystem& pool, const TemplateRef& source, const Object& place) {
    return pool.Instantiate(source, nullptr, [&place](Object& object) {
        object.SetPosition(place.Position());
        object.SetWorldRotation(place.WorldRotation());
    });
}

}  // namespace

void CloseRangeDamageModule::Fields(FieldList& fields) {
    fields.Add("DamageCount", DamageCount);
    fields.Add("DontUseTimer", DontUseTimer);
}

void CloseRangeDamageModule::Enter() {
    isHit = false;
    // The timer starts full, so the first strike falls on the first update.
    timer = damageRate = Statistic("DamageRate");
}

void CloseRangeDamageModule::Update() {
    const ITowerDamagebleRegistry* towerParts = enemy->GetTowerDamagebleRegistry();
    timer += ScaledStep();
    if (!towerParts || timer < damageRate) return;
    // Subtracting keeps the surplus, so the average rhythm stays exact although steps rarely meet
    // it.
    timer -= damageRate;
    // The single strike counts as used even if no target is found below.
    if (DontUseTimer && std::exchange(isHit, true)) return;

    const auto targets = NearestTowerParts(*towerParts, animator->GetObject(), DamageCount);
    if (targets.empty()) return;
    enemy->PublishAttackSound();
    DamageTowerParts(targets, Statistic("Damage"));
}

void SpwanDamageObjectModule::Fields(FieldList& fields) {
    fields.Add("ItemIndex", ItemIndex);
    fields.Add("speed", speed);
    fields.Add("offset", offset);
}

void SpwanDamageObjectModule::Enter() {
    const bool canFire = enemy->GetPoolSystem() && enemy->GetTowerDamagebleRegistry() && enemy->PositionToSpawn();
    projectile = canFire ? enemy->TryGetObjectToSpawn(ItemIndex) : TemplateRef();
    DamageRate = Statistic("DamageRate");
    // With an offset of 0.5 and a DamageRate of 2, the first shot comes after 1.5 seconds and the
    // next ones every 2.
    timer = offset;
    if (projectile && DamageRate > 0) enemy->GetAnimation().SetNormalizedSpeed(kShotClip, 1 / DamageRate);
}

void SpwanDamageObjectModule::Update() {
    timer += Time::kFixedStep;
    if (!projectile || timer < DamageRate) return;
    timer -= DamageRate;
    // The interval is already paid for, so shots without a target are dropped and not saved up.
    if (enemy->GetTowerDamagebleRegistry()->Count() == 0) return;
    Object* shot = TakeFromPoolAt(*enemy->GetPoolSystem(), projectile, *enemy->PositionToSpawn());
    shot->Require<EnemyProjectile>().Fire(Statistic("Damage"), speed);
}

void SpawnObjectModule::Fields(FieldList& fields) {
    fields.Add("StartDelay", StartDelay);
    fields.Add("SpawnCount", SpawnCount);
    fields.Add("SpawnInterval", SpawnInterval);
    fields.Add("ObjectLifetime", ObjectLifetime);
    fields.Add("ItemName", ItemName);
}

void SpawnObjectModule::Enter() {
    prefab = enemy->GetPrefab(ItemName);
    timer = 0;
    spawned = 0;
}

void SpawnObjectModule::Update() {
    IPoolSystem* pool = enemy->GetPoolSystem();
    timer += Time::kFixedStep;
    // StartDelay 1, SpawnCount 3 and SpawnInterval 0.5 give copies at about 1, 1.5 and 2 seconds.
    const bool isDue = spawned == 0 ? timer >= StartDelay : spawned < SpawnCount && timer >= SpawnInterval;
    if (!prefab || !pool || !isDue) return;
    timer = 0;
    ++spawned;
    Object* object = TakeFromPoolAt(*pool, prefab, enemy->GetObject());
    if (ObjectLifetime > 0) object->GetOrAdd<PooledObjectLifetime>().StartLifetime(pool, ObjectLifetime);
}

}  // namespace pellowin

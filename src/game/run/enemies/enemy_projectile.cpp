/*
 * Flies an enemy's shot from the moment it is fired until it hits, times out or play stops. Fire
 * sets damage and velocity and, with InstanceDamage, hurts a random tower part at once; otherwise
 * each fixed step looks ahead for something to hurt. Until Init has delivered the pool, the fixed
 * step does nothing.
 */
#include "game/run/enemies/enemy_projectile.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/damage_utility.h"
#include "game/contracts/i_game_service.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/resources/i_pool_system.h"
#include "game/run/enemies/tower_targets.h"

namespace pellowin {

void EnemyProjectile::Fields(FieldList& fields) {
    fields.Add("hitMask", hitMask);
    fields.Add("team", team);
    fields.Add("InstanceDamage", InstanceDamage);
}

void EnemyProjectile::OnCreate() {
    rigidbody2d = &GetObject().Require<Rigidbody>();
    Bootstrapper::OnReadyAddListener(this, &EnemyProjectile::Init);
}

void EnemyProjectile::Init(IPoolSystem& pool, IGameService& gameService, ITowerDamagebleRegistry& towerParts) {
    poolSystem = &pool;
    towerDamagebleRegistry = &towerParts;
    gameService.OnIsPlayingChanged.Add(this, [this](bool isPlaying) {
        if (!isPlaying) poolSystem->Destroy(&GetObject());
    });
}

void EnemyProjectile::OnEnable() {
    // A pooled object is used again, so the age of its last flight must not count.
    timer = 0;
}

void EnemyProjectile::Fire(float shotDamage, float speed) {
    damage = shotDamage;
    rigidbody2d->SetVelocity(GetObject().Right().XY() * speed);
    if (!InstanceDamage || !towerDamagebleRegistry) return;
    if (IDamageable* part = RandomTowerPart(*towerDamagebleRegistry)) DamageUtility::Damage(*part, *this);
}

void EnemyProjectile::OnFixedUpdate() {
    if (!poolSystem || GetObject().IsDestroying()) return;
    timer += Time::kFixedStep;
    if (timer >= kDestroyDelay) {
        poolSystem->Destroy(&GetObject());
    } else if (!InstanceDamage) {
        HitWhatIsAhead();
    }
}

void EnemyProjectile::HitWhatIsAhead() {
    const Vec2 velocity = rigidbody2d->Velocity();
    // The ray covers just the way of one step, so a fast shot cannot skip a thin collider: speed
    // 10 with a step of 0.02 looks 0.2 ahead.
    const auto hit = Physics::Raycast(rigidbody2d->Position(), velocity, velocity.Length() * Time::kFixedStep, hitMask);
    if (!hit || hit->collider->IsTrigger()) return;
    IDamageable* target = hit->collider->GetObject().Get<IDamageable>();
    // When the target takes no damage, the shot flies on.
    if (!target || !DamageUtility::Damage(*target, *this)) return;
    GetObject().SetPosition(hit->point);
    GetObject().Destroy();
}

}  // namespace pellowin

#pragma once

#include "engine/assets/asset_ref.h"
#include "engine/physics/physics.h"
#include "game/contracts/i_damageable.h"

namespace pellowin {

class IEnemyRegistry;
class IEventBus;
class TowerFieldCollection;

/// A bullet of the machine gun or of the hero. It has no collider: each step it looks along the way it is about to go.
/// It hurts up to "HitBodyCount" different bodies, and lands on the ground of one lane, drawn at launch, so that
/// misses scatter across the road. An explosive one stops at the first body and hurts all around it, however it ends.
class BulletProjectile final : public Component, public IDamage {
public:
    /// A copy of `source` at `muzzle`, facing along `direction` give or take up to `spread`.
    static BulletProjectile& Create(const Template& source, Vec3 muzzle, Vec2 direction, Degrees spread);

    void Fields(FieldList& fields) override;

    /// Launches it the way it faces. `fieldCollection` is read inside the call.
    void Initialize(float speed, float damage, const TowerFieldCollection& fieldCollection, IEnemyRegistry& registry,
                    IEventBus& eventBus, Vec2 carrierVelocity);

    Team GetTeam() const override { return team; }
    float Damage() const override { return damage; }

private:
    void OnFixedUpdate() override;
    void OnDestroy() override;

    void HitGround(Vec2 point);
    void HitBody(const CastHit& hit);
    void EndFlight();
    void Explode();

    Ref<Rigidbody> body;
    LayerMask hitMask;
    Team team = Team::Player;
    TemplateRef impactPrefab;
    TemplateRef explosiveImpactPrefab;
    /// Optional: shown where it hurts a body.
    TemplateRef bodyImpactPrefab;
    bool isExplosionType = false;
    float Radios = 0;

    float damage = 0;
    ContactFilter filter;
    int targetGroundLayer = 0;
    int groundLayer = 0;
    int HitBodyCount = 1;
    std::vector<Ref<IDamageable>> HitedObjects;
    /// The last body that its ray met.
    Ref<IDamageable> hitedObject;
    IEnemyRegistry* enemyRegistry = nullptr;
    IEventBus* eventBus = nullptr;
    bool isFlying = false;
};

}  // namespace pellowin

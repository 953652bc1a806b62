#pragma once

#include "engine/assets/asset_ref.h"
#include "engine/assets/layers.h"
#include "engine/scene/component.h"
#include "game/contracts/i_damageable.h"
#include "game/data/enums.h"

namespace pellowin {

class HeroData;
class IEenemyEffector;
class IEventBus;
class Rigidbody;

/// A thrown grenade. It explodes when its fuse ends, or with `explodeOnImpact` when it meets the ground. The blast
/// hurts and pushes everything in its radius but the player's side, and hands each enemy to the grenade's effectors.
class GrenadeProjectile final : public Component, public IDamage {
public:
    void Fields(FieldList& fields) override;

    /// `heroData` must outlive the grenade.
    void Initialize(const HeroData& heroData, Vec2 direction, float damage, Seconds fuseTime, float radius,
                    float explosionForce, float throwForce, Vec2 launcherVelocity);
    /// Only the first call counts.
    void Explode();

    Object& Weapon() const { return GetObject(); }
    HeroGrenadeName GrenadeName() const { return grenadeName; }
    Team GetTeam() const override { return team; }
    float Damage() const override { return damage; }

private:
    void OnCreate() override;
    void OnCollisionEnter(const Collision& collision) override;

    void Blast(Collider& collider);

    bool explodeOnImpact = false;
    LayerMask damageMask;
    Team team = Team::Player;
    HeroGrenadeName grenadeName = HeroGrenadeName::Grenade;
    TemplateRef explosionPrefab;
    TemplateRef explosionMarkPrefab;
    /// How fast it tumbles when thrown, in degrees a second.
    float spin = 0;

    float damage = 0;
    float explosionRadius = 0;
    float explosionForce = 0;
    bool exploded = false;
    Ref<Rigidbody> body;
    std::vector<Ref<IEenemyEffector>> effectors;
    IEventBus* eventBus = nullptr;
};

}  // namespace pellowin

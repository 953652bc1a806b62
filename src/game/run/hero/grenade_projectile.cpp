/*
 * Throws a grenade and resolves its blast. Initialize stores the blast's numbers, then waits for
 * the services before it sets up the effectors, launches the body and lights the fuse. Either the
 * fuse or a ground hit leads to Explode, which shows the effects, passes each collider in reach to
 * Blast and destroys the object. Until the services arrive `eventBus` is null, and both collisions
 * and Explode do nothing.
 */
#include "game/run/hero/grenade_projectile.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/damage_utility.h"
#include "game/combat/effects/passing_effect.h"
#include "game/data/profiles/tower_field_collection.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/run/effects/i_enemy_effect_service.h"
#include "game/run/enemies/enemy_controller.h"

namespace pellowin {
namespace {

constexpr float kGravityScale = 3;

struct Cues {
    BusKey<> explosion;
    std::optional<BusKey<>> bounce;
};

Cues CuesOf(HeroGrenadeName kind) {
    switch (kind) {
        // A molotov has no bounce cue, so its bounces publish nothing.
        case HeroGrenadeName::Molotov: return {BusKeys::ExplosionMolotov, std::nullopt};
        case HeroGrenadeName::Dynamite: return {BusKeys::ExplosionDynamite, BusKeys::DynamiteBounce};
        case HeroGrenadeName::Cryo: return {BusKeys::ExplosionCryo, BusKeys::CryoBounce};
        default: return {BusKeys::ExplosionGrenade, BusKeys::GrenadeBounce};
    }
}

}  // namespace

void GrenadeProjectile::Fields(FieldList& fields) {
    fields.Add("explodeOnImpact", explodeOnImpact);
    fields.Add("damageMask", damageMask);
    fields.Add("team", team);
    fields.Add("grenadeName", grenadeName);
    fields.Add("explosionPrefab", explosionPrefab);
    fields.Add("explosionMarkPrefab", explosionMarkPrefab);
    fields.Add("spin", spin);
}

void GrenadeProjectile::OnCreate() {
    body = &GetObject().Require<Rigidbody>();
    body->SetGravityScale(kGravityScale);
}

void GrenadeProjectile::Initialize(const HeroData& heroData, Vec2 direction, float blastDamage, Seconds fuseTime,
                                   float radius, float force, float throwForce, Vec2 launcherVelocity) {
    damage = blastDamage;
    explosionRadius = radius;
    explosionForce = force;
    // Normalizing makes the throw independent of how long `direction` is: (3, 4) at force 10 gives
    // (6, 8), and a launcher moving at (1, 0) makes it (7, 8).
    const Vec2 velocity = direction.Normalized() * throwForce + launcherVelocity;

    // The numbers are copied because this may run after Initialize has returned; `heroData` is
    // held by reference.
    Bootstrapper::OnReadyAddListener(this, [=, this, &heroData](IEventBus& bus, IEnemyEffectService& effects) {
        eventBus = &bus;
        for (IEenemyEffector* effector : GetObject().GetAllInChildren<IEenemyEffector>()) {
            effector->Setup(effects, heroData);
            effectors.emplace_back(effector);
        }
        body->SetVelocity(velocity);
        body->SetAngularVelocity(spin);
        if (!explodeOnImpact) InvokeAfter(fuseTime, [this] { Explode(); });
    });
}

void GrenadeProjectile::OnCollisionEnter(const Collision& collision) {
    if (!eventBus) return;
    if (explodeOnImpact) {
        if (collision.other.GetObject().Layer() == Layers::Current().IndexOf("Ground")) Explode();
    } else if (const auto bounce = CuesOf(grenadeName).bounce) {
        eventBus->Publish(*bounce);
    }
}

void GrenadeProjectile::Explode() {
    // The bus is checked first, so a call that comes too early does not use up the one explosion.
    if (!eventBus || std::exchange(exploded, true)) return;
    eventBus->Publish(CuesOf(grenadeName).explosion);
    const Vec3 center = GetObject().Position();
    ShowPassingEffect(explosionPrefab, center);
    ShowPassingEffect(explosionMarkPrefab, center);

    const Shape reach = Shape::Circle(center.XY(), explosionRadius);
    for (Collider* collider : Physics::OverlapAll(reach, ContactFilter::Solid(damageMask))) Blast(*collider);
    // Destroyed last, as Blast still reads the body's position and the effectors.
    GetObject().Destroy();
}

void GrenadeProjectile::Blast(Collider& collider) {
    const Object& object = collider.GetObject();
    // A boss may be hit on a child object, so its target is sought up the hierarchy; others must
    // carry it on the collider's own object.
    if (auto* target = object.HasTag("Boss") ? object.GetInParents<IDamageable>() : object.Get<IDamageable>()) {
        // Leaving here also spares the player's side the push below.
        if (target->GetTeam() == Team::Player) return;
        DamageUtility::Damage(*target, *this);
        if (auto* enemy = dynamic_cast<EnemyController*>(target)) {
            for (const Ref<IEenemyEffector>& effector : effectors) effector->Effect(*enemy);
        }
    }
    if (Rigidbody* pushed = collider.Body()) {
        // The push is equally strong anywhere in the radius. Bodies that cannot be damaged, such
        // as loose props, get it too.
        pushed->AddImpulse((pushed->Position() - body->Position()).Normalized() * explosionForce);
    }
}

}  // namespace pellowin

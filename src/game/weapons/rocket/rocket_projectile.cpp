/*
 * Flies the rocket by setting its velocity afresh at each fixed step, then casts a ray over the
 * stretch just covered to find what it met. Initialize must come first, for the steps do nothing
 * without the event bus. With an active target the rocket steers, without one it coasts until its
 * time runs out, and either way Explode deals the damage and destroys the object.
 */
#include "game/weapons/rocket/rocket_projectile.h"

#include "engine/assets/template.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "game/combat/damage_utility.h"
#include "game/frame/events/i_event_bus.h"
#include "game/weapons/struck_body.h"

namespace pellowin {

/// What the blast does to one of its victims.
using RocketDamage = SimpleDamage;

void RocketProjectile::Fields(FieldList& fields) {
    fields.Add("body", body).Required();
    fields.Add("turnSpeed", turnSpeed);
    fields.Add("gravityForce", gravityForce);
    fields.Add("homingGravityMultiplier", homingGravityMultiplier);
    fields.Add("explosionRadius", explosionRadius);
    fields.Add("damageMask", damageMask);
    fields.Add("raycastPadding", raycastPadding);
    fields.Add("hitMask", hitMask);
    fields.Add("team", team);
    fields.Add("explosionPrefab", explosionPrefab);
    fields.Add("abilityStraightDuration", abilityStraightDuration);
    fields.Add("noTargetLifeTime", noTargetLifeTime);
}

void RocketProjectile::OnCreate() {
    // The velocity is rewritten at each step and Home adds a sink of its own, so the engine's
    // gravity is kept out.
    body->SetGravityScale(0);
}

void RocketProjectile::Initialize(float startSpeed, float rocketDamage, Object* target, bool isAbility,
                                  IEventBus& bus) {
    speed = startSpeed;
    damage = rocketDamage;
    homingTarget = target;
    isAbilityRocket = isAbility;
    eventBus = &bus;
    body->SetVelocity(GetObject().Right().XY() * speed);
    // The first ray in CheckPath starts here; without this it would run from a place where the
    // rocket has not been.
    lastPosition = body->Position();
}

void RocketProjectile::OnFixedUpdate() {
    if (!eventBus || exploded) return;
    homingDelayTimer += Time::kFixedStep;
    // A pooled enemy that comes back is another one.
    if (homingTarget && !homingTarget->IsActive()) homingTarget = nullptr;
    if (homingTarget) {
        Home();
    } else {
        Coast();
    }
    CheckPath();
}

void RocketProjectile::Home() {
    if (!isAbilityRocket || homingDelayTimer >= abilityStraightDuration) {
        const Degrees bearing = (homingTarget->Position().XY() - body->Position()).Angle();
        // At 360 degrees a second and a step of 0.02 s it turns by up to 7.2 degrees, so a steady
        // bearing 90 degrees off takes 13 steps.
        body->SetAngle(MoveTowardsAngle(body->Angle(), bearing, turnSpeed * Time::kFixedStep));
    }
    // The velocity is rebuilt from the angle, so the sink does not build up: 5 * 0.3 * 0.02 stays
    // at 0.03 units a second.
    const Vec2 sink{0, gravityForce * homingGravityMultiplier * Time::kFixedStep};
    body->SetVelocity(Vec2::FromAngle(body->Angle()) * speed - sink);
}

void RocketProjectile::Coast() {
    body->SetVelocity(Vec2::FromAngle(body->Angle()) * speed);
    // A lost target is not replaced in flight, so the timer needs no reset. A rocket launched
    // without a target starts it on its first step.
    noTargetTimer += Time::kFixedStep;
    if (noTargetTimer >= noTargetLifeTime) Explode(body->Position());
}

void RocketProjectile::CheckPath() {
    // Looking back over the whole step keeps a fast rocket from passing through a thin collider:
    // at 20 units a second and 0.02 s the path is 0.4 long and the ray 0.55.
    const Vec2 from = std::exchange(lastPosition, body->Position());
    const Vec2 path = lastPosition - from;
    if (const auto hit = Physics::Raycast(from, path, path.Length() + raycastPadding, hitMask)) Explode(hit->point);
}

void RocketProjectile::Explode(Vec2 center) {
    // Coast may explode the rocket and CheckPath still runs in the same step, so a second call has
    // to end here.
    if (std::exchange(exploded, true)) return;
    if (explosionPrefab) Instantiate(*explosionPrefab, center);
    eventBus->Publish(BusKeys::TWRocketHit);
    for (const Collider* collider : Physics::OverlapAll(Shape::Circle(center, explosionRadius), damageMask)) {
        IDamageable* target = StruckBody(*collider);
        if (!target) continue;
        // To where the target is aimed at: a boss's collider has its origin at its feet, out of any blast's reach.
        const float share = 1 - Distance(center, target->Position().XY()) / explosionRadius;
        // The damage falls off in a straight line: with a radius of 3, a damage of 30 and a
        // distance of 1, the share is 2/3 and the hit 20. A collider can touch the circle while
        // its target's position lies outside; the share is then not positive and no damage is
        // dealt.
        if (share > 0) DamageUtility::Damage(*target, RocketDamage(team, damage * share));
    }
    GetObject().Destroy();
}

}  // namespace pellowin

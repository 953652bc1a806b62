/*
 * Flies a bullet by casting a ray ahead in each fixed step and acting on what it meets. Create
 * makes the object and Initialize must follow: until then isFlying is false, no lifetime runs and
 * no blast can happen. A hit goes to HitGround, HitBody or straight to EndFlight, which asks for
 * the object's destruction. The blast of an explosive bullet sits in OnDestroy, so running out of
 * lifetime sets it off too.
 */
#include "game/combat/bullet_projectile.h"

#include <array>

#include "core/lists.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/damage_utility.h"
#include "game/combat/effects/passing_effect.h"
#include "game/contracts/run_registries.h"
#include "game/data/profiles/tower_field_collection.h"
#include "game/frame/events/i_event_bus.h"

namespace pellowin {
namespace {

constexpr Seconds kLifetime = 5;
constexpr std::array kLaneGrounds{"Ground1", "Ground2", "Ground3", "Ground4"};

}  // namespace

// A direction of 30 degrees with a spread of 5 gives an angle between 25 and 35.
BulletProjectile& BulletProjectile::Create(const Template& source, Vec3 muzzle, Vec2 direction, Degrees spread) {
    const Degrees angle = direction.Angle() + Random().Range(-spread, spread);
    return Instantiate(source, muzzle, Rotation::AboutZ(angle)).Require<BulletProjectile>();
}

void BulletProjectile::Fields(FieldList& fields) {
    fields.Add("body", body).Required();
    fields.Add("hitMask", hitMask);
    fields.Add("team", team);
    fields.Add("impactPrefab", impactPrefab);
    fields.Add("explosiveImpactPrefab", explosiveImpactPrefab);
    fields.Add("bodyImpactPrefab", bodyImpactPrefab);
    fields.Add("isExplosionType", isExplosionType);
    fields.Add("Radios", Radios);
}

void BulletProjectile::Initialize(float speed, float bulletDamage, const TowerFieldCollection& fieldCollection,
                                  IEnemyRegistry& registry, IEventBus& bus, Vec2 carrierVelocity) {
    damage = bulletDamage;
    HitedObjects.clear();
    // Read once at launch, so a later change of the field does not reach bullets in flight. A
    // missing field means one body.
    HitBodyCount = fieldCollection.TryGetInt("HitBodyCount").value_or(1);
    // Registry and bus are kept as plain pointers and are used up to OnDestroy, so they must
    // outlive the bullet.
    enemyRegistry = &registry;
    eventBus = &bus;

    const int lane = Random().Range(0, static_cast<int>(kLaneGrounds.size()));
    targetGroundLayer = Layers::Current().IndexOf(kLaneGrounds[lane]);
    groundLayer = Layers::Current().IndexOf("Ground");
    // Of the four lanes only the drawn one is added, so the ray passes through the others unless
    // hitMask names them.
    filter = ContactFilter::Solid(hitMask | LayerMask::OfIndex(targetGroundLayer) | LayerMask::OfIndex(groundLayer));

    body->SetGravityScale(0);
    body->SetVelocity(GetObject().Right().XY() * speed + carrierVelocity);
    DestroyAfter(kLifetime);
    isFlying = true;
}

void BulletProjectile::OnFixedUpdate() {
    if (!isFlying) return;
    const Vec2 velocity = body->Velocity();
    // The ray is as long as the way of one step: at a speed of 50 and a step of 0.02 it reaches 1
    // unit ahead, so a fast bullet does not skip a thin body.
    const auto hit = Physics::Raycast(body->Position(), velocity, velocity.Length() * Time::kFixedStep, filter);
    if (!hit) return;

    const int layer = hit->collider->GetObject().Layer();
    if (layer == targetGroundLayer) {
        HitGround(hit->point);
    } else if (layer == groundLayer) {
        // Ends without an impact effect, though an explosive bullet still blasts in OnDestroy.
        EndFlight();
    } else {
        HitBody(*hit);
    }
}

void BulletProjectile::HitGround(Vec2 point) {
    // An explosive bullet without its own prefab shows the plain impact and publishes nothing
    // here.
    const bool showsBlast = isExplosionType && explosiveImpactPrefab;
    if (showsBlast) eventBus->Publish(BusKeys::TWMachinegunRageHit);
    ShowPassingEffect(showsBlast ? explosiveImpactPrefab : impactPrefab, point);
    EndFlight();
}

void BulletProjectile::HitBody(const CastHit& hit) {
    IDamageable* target = hit.collider->GetObject().GetInParents<IDamageable>();
    if (!target) return;
    // Set before the checks because Explode leaves this body out.
    hitedObject = target;
    // A body already hurt, or one that refuses the damage, neither stops the bullet nor uses up
    // the count. A refused one is not noted, so the next step may try it again.
    if (Contains(HitedObjects, hitedObject) || !DamageUtility::Damage(*target, *this)) return;

    HitedObjects.push_back(hitedObject);
    ShowPassingEffect(bodyImpactPrefab, hit.point);
    if (isExplosionType) eventBus->Publish(BusKeys::TWMachinegunRageHit);
    // With a count of 3 the first two bodies leave 2 and 1, and the third brings it to 0 and ends
    // the flight.
    if (isExplosionType || --HitBodyCount <= 0) EndFlight();
}

void BulletProjectile::EndFlight() {
    // The frame may hold further steps before the object goes.
    isFlying = false;
    // Keeps the object from drifting on before it goes, since its position is the centre of the
    // blast.
    body->SetVelocity({});
    GetObject().Destroy();
}

void BulletProjectile::OnDestroy() {
    // A closing scene also destroys its bullets, and those must not deal damage.
    if (isExplosionType && enemyRegistry && !Scene::Current().IsClosing()) Explode();
}

void BulletProjectile::Explode() {
    const Vec3 center = GetObject().Position();
    for (const Ref<IDamageable>& enemy : enemyRegistry->Values()) {
        if (!enemy || enemy == hitedObject) continue;
        const Object* place = enemy->GetTransform();
        if (place && Distance(place->Position(), center) <= Radios) DamageUtility::Damage(*enemy, *this);
    }
}

}  // namespace pellowin

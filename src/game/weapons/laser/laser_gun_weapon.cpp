/*
 * Steps the gun at the fixed rate in one of two modes. Normal fire alternates a wait and a beam
 * phase on one timer, follows a target and hurts the first body on the ray; the ability moves a
 * point along the road and hurts what lies along the beam until its own timer runs out. Setup
 * hands the frame the callbacks that read the stats and start the ability. Both modes share the
 * beam and the turning of the gun, but each has its own hit clock.
 */
#include "game/weapons/laser/laser_gun_weapon.h"

#include "engine/scene/scene.h"
#include "game/combat/damage_utility.h"
#include "game/combat/flashes/sprite_damage_flash.h"
#include "game/contracts/run_registries.h"
#include "game/data/definitions/weapon_so.h"
#include "game/frame/bootstrapper.h"
#include "game/weapons/ground_below.h"
#include "game/weapons/struck_body.h"

namespace pellowin {
namespace {

using LaserDamage = SimpleDamage;

constexpr Seconds kHitInterval = 0.1f;
constexpr std::size_t kMostColliders = 32;
/// From the ground below the gun to where the sweep starts.
constexpr Vec2 kSweepLead{1, 0};

/// When the next hit is due, it answers true and notes the time.
bool TakeHitTick(double& lastTick) {
    // The clock restarts from the moment of the hit, so lateness is not made up: a hit noted at
    // 2.00 s and a next one at 2.13 s put the one after at about 2.23 s.
    if (static_cast<Seconds>(Time::Now() - lastTick) < kHitInterval) return false;
    lastTick = Time::Now();
    return true;
}

void Hurt(const Collider& collider, float damage) {
    if (IDamageable* target = StruckBody(collider)) DamageUtility::Damage(*target, LaserDamage(Team::Player, damage));
}

}  // namespace

void LaserGunWeapon::Fields(FieldList& fields) {
    beam.Fields(fields);
    fields.Add("gun", gun).Required();
    fields.Add("firePoint", firePoint).Required();
    fields.Add("spriteFlashes", spriteFlashes);
    fields.Add("abilityWidth", abilityWidth);
    fields.Add("rotationSpeed", rotationSpeed);
    fields.Add("smoothRotation", smoothRotation);
    fields.Add("groundMask", groundMask);
    fields.Add("enemyMask", enemyMask);
}

WeaponName LaserGunWeapon::GetWeaponName() const {
    return WeaponName::Laser;
}

void LaserGunWeapon::Setup(int blockIndex, int weaponLevel, const WeaponSO& weaponSO) {
    Bootstrapper::Inject(this, enemyRegistry);
    frame.Setup(*this, blockIndex, weaponLevel, weaponSO, {[this] { Initialise(); }, [this] { UseAbility(); }});
}

void LaserGunWeapon::Initialise() {
    Damage = frame.Stat("Damage");
    powerUpDamage = frame.Stat("AbilityDamage");
    sweepSpeed = frame.Stat("SweepSpeed");
    NormalFireDuration = frame.Stat("FireDuration");
    NormalFireCooldown = frame.Stat("FireCooldown");
    maxRange = frame.Stat("Range");
    frame.SetupPerks();
}

void LaserGunWeapon::OnFixedUpdate() {
    // Outside play the timers stand still, so a sweep that was interrupted goes on with the time
    // it had left.
    if (!frame.IsPlaying()) return beam.Stop();
    // Passing zero keeps the time of the sweep from counting towards the next use.
    frame.ChargeAbility(abilityActive ? 0 : Time::kFixedStep);
    if (abilityActive) {
        // Normal fire keeps its phase, timer and target untouched during the sweep and picks them
        // up again afterwards.
        StepSweep();
    } else {
        StepNormalFire();
    }
}

void LaserGunWeapon::OnDestroy() {
    frame.Leave();
    beam.Cut();
}

void LaserGunWeapon::StepNormalFire() {
    // One timer measures both phases and is set to zero at each change. It runs without a target
    // too, so the wait can be over before an enemy comes.
    shotingTimer += Time::kFixedStep;
    if (!isActive && shotingTimer > NormalFireCooldown) {
        shotingTimer = 0;
        isActive = true;
    }
    if (!currentTarget || !IsValidTarget(*currentTarget)) {
        // A target that fails the test is dropped on this step and a new one is sought on the
        // next, with the beam hidden meanwhile.
        currentTarget = currentTarget ? nullptr : LeftmostEnemyAhead();
        return beam.Stop();
    }
    TurnGun((currentTarget->GetTransform()->Position() - GetObject().Position()).XY());
    if (isActive) FireBeam();
}

bool LaserGunWeapon::IsValidTarget(const IDamageable& target) const {
    const Object* body = target.GetTransform();
    if (!body || !body->IsActive() || target.HP() <= 0) return false;
    const Vec2 offset = (body->Position() - GetObject().Position()).XY();
    // A boss may be aimed at from beyond the range, though the ray in FireBeam still ends at
    // `maxRange`. For others the limit is inclusive: with a range of 10, an offset of (6, 8)
    // passes.
    return offset.x >= 0 && (target.IsBoss() || offset.Length() <= maxRange);
}

// Range plays no part here. An enemy too far away is picked, refused by IsValidTarget on the next
// step and picked again until it comes within reach.
IDamageable* LaserGunWeapon::LeftmostEnemyAhead() const {
    IDamageable* leftmost = nullptr;
    float best = kUnlimited;
    for (const Ref<IDamageable>& enemy : enemyRegistry->Values()) {
        if (!enemy || enemy->GetTeam() != Team::Enemy || enemy->HP() <= 0 || !enemy->GetTransform()) continue;
        const float x = enemy->GetTransform()->Position().x;
        if (x <= GetObject().Position().x || x >= best) continue;
        best = x;
        leftmost = enemy.Get();
    }
    return leftmost;
}

void LaserGunWeapon::TurnGun(Vec2 direction) {
    const Degrees aimed = direction.Angle();
    // With 720 degrees a second and a step of 0.02 s, the gun turns by at most 14.4 degrees a
    // step.
    gun->SetAngle(smoothRotation ? MoveTowardsAngle(gun->Angle(), aimed, rotationSpeed * Time::kFixedStep) : aimed);
}

void LaserGunWeapon::FireBeam() {
    if (shotingTimer > NormalFireDuration) {
        shotingTimer = 0;
        isActive = false;
        return beam.Stop();
    }
    const Vec2 muzzle = firePoint->Position().XY();
    // Cast along the gun's own axis rather than at the target, so while the gun is still turning
    // another body may take the hit.
    const auto hit = Physics::Raycast(muzzle, gun->Right().XY(), maxRange, ContactFilter::Solid(enemyMask));
    if (!hit) return;
    beam.Draw(muzzle, hit->point, false);
    // The tick is taken after the ray has met something, so a miss does not use it up.
    if (!TakeHitTick(timeDamage)) return;
    Hurt(*hit->collider, Damage);
    frame.PublishShot();
}

void LaserGunWeapon::UseAbility() {
    const std::optional<Vec2> ground = GroundBelow(*gun, groundMask);
    // Leaving before the cooldown restarts means that a use without ground below does not cost the
    // ability.
    if (abilityActive || !ground) return;
    frame.RestartCooldown();
    abilityActive = true;
    abilityTimer = frame.Definition().PowerDuration;
    for (const Ref<SpriteDamageFlash>& part : spriteFlashes) part->Flash(abilityTimer);
    groundPointA = *ground + kSweepLead;
    // The sweep's first Draw must find the beam hidden, or the end effect of normal fire would
    // stay on. Cut does this without the tail sound.
    beam.Cut();
}

void LaserGunWeapon::StepSweep() {
    abilityTimer -= Time::kFixedStep;
    // Only x moves, so the end keeps the height of the ground found at the start. At a speed of 6,
    // a sweep of 3 s covers 18 units.
    groundPointA.x += sweepSpeed * Time::kFixedStep;
    // From the pivot: seen from the muzzle, a point nearer than the barrel is long would send the gun spinning.
    TurnGun(groundPointA - gun->Position().XY());
    const Vec2 muzzle = firePoint->Position().XY();
    beam.Draw(muzzle, groundPointA, true);
    if (TakeHitTick(timeDamageAbility)) HurtAlong(muzzle, groundPointA);
    if (abilityTimer > 0) return;
    abilityActive = false;
    beam.Stop();
}

void LaserGunWeapon::HurtAlong(Vec2 from, Vec2 to) const {
    const Vec2 span = to - from;
    // The capsule lies on the middle of the beam: from (0, 2) to (4, -1) the span is (4, -3), so
    // it is centred on (2, 0.5), 5 long and tilted about 37 degrees downwards.
    const Shape swath = Shape::Capsule(from + span / 2, {span.Length(), abilityWidth}, span.Angle());
    std::array<Collider*, kMostColliders> buffer{};
    for (const Collider* collider : Physics::Overlap(swath, ContactFilter::Solid(enemyMask), buffer)) {
        Hurt(*collider, powerUpDamage);
    }
}

}  // namespace pellowin

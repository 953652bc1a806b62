/*
 * Moves an armed wave along its own right axis in each fixed step, growing it on the way, until it
 * has covered its distance and is destroyed. Init must run first: until it arms the wave, neither
 * movement nor contact has an effect.
 */
#include "game/weapons/shocker/electric_wave.h"

#include "core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "game/combat/damage_utility.h"
#include "game/weapons/struck_body.h"

namespace pellowin {

void ElectricWave::Fields(FieldList& fields) {
    fields.Add("team", team);
    fields.Add("startScale", startScale);
    fields.Add("endScale", endScale);
    fields.Add("lifetime", lifetime);
    fields.Add("particle", particle);
}

void ElectricWave::OnCreate() {
    if (!GetObject().Get<Collider>()) Log::Error("ElectricWave: its template lacks a 2D collider.");
}

void ElectricWave::Init(float damage, float moveSpeed, float distance) {
    Collider* collider = GetObject().Get<Collider>();
    if (!collider) return;
    collider->SetTrigger(true);
    damageAmount = damage;
    speed = moveSpeed;
    maxDistance = distance;
    startPosition = GetObject().Position();
    isArmed = true;
    Grow();
}

void ElectricWave::DealDamage(IDamageable& target) {
    DamageUtility::Damage(target, *this);
}

void ElectricWave::OnFixedUpdate() {
    if (!isArmed) return;
    Object& wave = GetObject();
    elapsed += Time::kFixedStep;
    wave.SetPosition(wave.Position() + wave.Right() * (speed * Time::kFixedStep));
    Grow();
    if (Distance(wave.Position(), startPosition) < maxDistance) return;
    if (particle) particle->Stop();
    // Disarmed as well as destroyed, so that a contact reported after this does no damage.
    isArmed = false;
    wave.Destroy();
}

void ElectricWave::OnTriggerStay(Collider& other) {
    if (!isArmed || other.IsTrigger()) return;
    IDamageable* target = StruckBody(other);
    // Contact is reported again while it lasts, so an earlier hit, however long ago, rules the
    // target out.
    if (!target || target->GetTeam() == Team::Player || lastHitTimes.SinceLastHit(*target)) return;
    DealDamage(*target);
    lastHitTimes.NoteHit(*target);
}

void ElectricWave::Grow() {
    // With the default values, after 0.75 of 1.5 seconds the height is 1.15 and the width 0.575.
    const float height = Lerp(startScale, endScale, elapsed / lifetime);
    GetObject().SetLocalScale({height / 2, height, GetObject().LocalScale().z});
}

}  // namespace pellowin

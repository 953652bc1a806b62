/*
 * Turns contact with a box into damage, and derives haptics, sound, pushes and stuns from it.
 * Touch gathers the enemies for one fixed step, the weapon decides which of them are due, and Hit
 * deals the damage, notes its time and drives the rest. UpdateSound compares the clock with the
 * time of the last hit, so it must keep being called for the sound to end.
 */
#include "game/weapons/contact/contact_attack.h"

#include "core/lists.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/combat/damage_utility.h"
#include "game/contracts/i_vibration_manager.h"
#include "game/frame/events/i_event_bus.h"
#include "game/weapons/contact/crowd_control.h"
#include "game/weapons/weapon_frame.h"

namespace pellowin {
namespace {

constexpr std::size_t kMostColliders = 8;
constexpr Seconds kFastestRate = 0.001f;
constexpr Seconds kHapticGap = 0.1f;
constexpr Seconds kSoundLinger = 1;
constexpr float kPushDistance = 2;
constexpr Seconds kPushTime = 0.1f;

}  // namespace

void ContactAttack::Fields(FieldList& fields) {
    fields.Add("team", team);
    fields.Add("hitBoxSize", box.size);
    fields.Add("hitBoxOffset", box.offset);
    fields.Add("hitTargetLayers", box.layers);
}

void ContactAttack::ReadStats() {
    damage = frame.Stat("Damage");
    damageRate = std::max(frame.Stat("Rate"), kFastestRate);
    PushChance = frame.Stat("PushChance");
    StunChance = frame.Stat("StunChance");
    StunDuration = frame.Stat("StunDuration");
}

std::span<IDamageable* const> ContactAttack::Touch() {
    std::vector<IDamageable*>& touched = processedDamageablesThisCheck;
    touched.clear();
    // Colliders past the eighth go unseen in this step, and an enemy built of several colliders
    // can take several of the eight places.
    std::array<Collider*, kMostColliders> buffer{};
    for (const Collider* collider : box.Overlap(weapon.GetObject(), buffer)) {
        IDamageable* body = collider->GetObject().GetInParents<IDamageable>();
        if (body && body->GetTeam() != Team::Player) AddUnique(touched, body);
    }
    // The time also runs while nothing is touched, so the first contact after a pause of more than
    // 0.1 s ticks at once.
    timerHaptic += Time::kFixedStep;
    if (!touched.empty() && timerHaptic > kHapticGap) {
        timerHaptic = 0;
        frame.Bus().Publish(BusKeys::Haptic, HapticFeedbackType::SawDamageTick);
    }
    return touched;
}

void ContactAttack::Hit(IDamageable& enemy, Seconds ago) {
    // The damage comes first, so that TryCrowdControl judges the enemy by the health it has left.
    DamageUtility::Damage(enemy, *this);
    lastHitTimes.NoteHit(enemy, ago);
    frame.PublishShot();
    SoundHit();
    TryCrowdControl(enemy);
}

void ContactAttack::UpdateSound() {
    if (Time::Now() - lastHitTime > kSoundLinger) StopSound();
}

void ContactAttack::StopSound() {
    if (sound != Sound::Off) frame.Bus().Publish(sounds.tail);
    if (sound == Sound::Looping) frame.StopLoop();
    sound = Sound::Off;
}

// The first hit plays the start, the second begins the loop, and later ones only renew the time
// that UpdateSound checks.
void ContactAttack::SoundHit() {
    lastHitTime = Time::Now();
    if (sound == Sound::Off) {
        sound = Sound::Started;
        frame.Bus().Publish(sounds.start);
    } else if (sound == Sound::Started) {
        sound = Sound::Looping;
        frame.StartLoop(sounds.loop);
    }
}

void ContactAttack::TryCrowdControl(const IDamageable& enemy) {
    // A stun would halt a killed enemy's death.
    if (!enemy.CanBeEffected() || enemy.HP() <= 0) return;
    // The stun is drawn only when the push fails: with chances of 0.2 and 0.5, it comes in 0.8 *
    // 0.5 = 0.4 of the hits.
    if (Random().Value() < PushChance) {
        weapon.StartRoutine(CrowdControl::PushBack(enemy.GetTransform(), kPushDistance, kPushTime));
    } else if (Random().Value() < StunChance) {
        weapon.StartRoutine(CrowdControl::Stune(enemy.GetTransform(), StunDuration));
    }
}

}  // namespace pellowin

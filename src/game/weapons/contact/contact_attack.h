#pragma once

#include <vector>

#include "game/combat/hit_times.h"
#include "game/frame/events/bus_keys.h"
#include "game/weapons/contact/hit_box.h"

namespace pellowin {

class Component;
class WeaponFrame;

/// How the saw and the shocker fight: they hit whatever stands in a box, now and then push it back or stun it, and
/// sound for as long as the hits keep coming. Each weapon decides when an enemy's next hit is due.
///
/// Fields: `team`, `hitBoxSize`, `hitBoxOffset`, `hitTargetLayers`.
class ContactAttack final : public IDamage {
public:
    struct Sounds {
        BusKey<> start;
        BusKey<Object&> loop;
        BusKey<> tail;
    };

    ContactAttack(Component& weapon, const WeaponFrame& frame, Sounds sounds)
        : weapon(weapon), frame(frame), sounds(sounds) {}

    void Fields(FieldList& fields);
    void Validate() { box.Validate(); }
    void ReadStats();

    Team GetTeam() const override { return team; }
    float Damage() const override { return damage; }
    /// Between two hits on one enemy.
    Seconds DamageRate() const { return damageRate; }

    /// The enemies in the box, each once, until the next call. Call it once in each fixed step: it also paces the
    /// haptics.
    std::span<IDamageable* const> Touch();
    /// Unlimited for an enemy that was never hit.
    Seconds SinceLastHit(const IDamageable& enemy) const {
        return lastHitTimes.SinceLastHit(enemy).value_or(kUnlimited);
    }
    /// The hit counts as made `ago` seconds back.
    void Hit(IDamageable& enemy, Seconds ago = 0);

    /// Ends the sound once the hits have stopped for a while.
    void UpdateSound();
    void StopSound();

private:
    enum class Sound { Off, Started, Looping };

    void SoundHit();
    void TryCrowdControl(const IDamageable& enemy);

    Component& weapon;
    const WeaponFrame& frame;
    Sounds sounds;
    Team team = Team::Player;
    HitBox box;

    // From the block's stats.
    float damage = 0;
    Seconds damageRate = 0;
    float PushChance = 0;
    float StunChance = 0;
    Seconds StunDuration = 0;

    std::vector<IDamageable*> processedDamageablesThisCheck;
    HitTimes lastHitTimes;
    Seconds timerHaptic = 0;
    Sound sound = Sound::Off;
    double lastHitTime = 0;
};

}  // namespace pellowin

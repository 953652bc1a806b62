/*
 * Hits touched enemies in the fixed step and shows the result in the frame update. The two are
 * linked by hasActiveTargets, which the step sets anew each time and the update turns into the
 * shock effect and the end of the sound. The ability runs as a routine that sends waves at
 * intervals, and the charge stands still until it is over.
 */
#include "game/weapons/shocker/shocker_weapon.h"

#include "engine/assets/template.h"
#include "engine/scene/scene.h"
#include "game/data/definitions/weapon_so.h"
#include "game/frame/events/i_event_bus.h"
#include "game/weapons/shocker/electric_wave.h"

namespace pellowin {
namespace {

constexpr Seconds kWaveGap = 0.2f;
constexpr Seconds kLongestWave = 5;

}  // namespace

void ShockerWeapon::Fields(FieldList& fields) {
    attack.Fields(fields);
    fields.Add("shockParticle", shockParticle);
    fields.Add("particleOffDelay", particleOffDelay);
    fields.Add("UpperArm", UpperArm);
    fields.Add("BottomArm", BottomArm);
    fields.Add("armRotateAmount", armRotateAmount);
    fields.Add("hitAnimDuration", hitAnimDuration);
    fields.Add("returnAnimDuration", returnAnimDuration);
    fields.Add("abilityDistance", abilityDistance);
    fields.Add("moveSpeed", moveSpeed);
}

void ShockerWeapon::Validate() {
    attack.Validate();
    particleOffDelay = std::max(particleOffDelay, 0.0f);
}

WeaponName ShockerWeapon::GetWeaponName() const {
    return WeaponName::Shocker;
}

void ShockerWeapon::Setup(int blockIndex, int weaponLevel, const WeaponSO& weaponSO) {
    frame.Setup(*this, blockIndex, weaponLevel, weaponSO, {[this] { Initialise(); }, [this] { UseAbility(); }});
}

void ShockerWeapon::Initialise() {
    attack.ReadStats();
    abilityDamage = frame.Stat("AbilityDamage");
    AdditionalAbility = frame.WholeStat("AdditionalAbility");
    ShowShock(false);
}

void ShockerWeapon::OnFixedUpdate() {
    // Cleared before the early return, so that OnUpdate sees no targets once the game is finished.
    hasActiveTargets = false;
    if (!frame.IsInitialised() || frame.IsGameFinished()) return;
    for (IDamageable* enemy : attack.Touch()) {
        hasActiveTargets = true;
        // An enemy whose interval is still running is not hit, but it has already counted as a
        // target above and keeps the shock showing.
        if (attack.SinceLastHit(*enemy) < attack.DamageRate()) continue;
        attack.Hit(*enemy);
        SwingArms();
    }
    frame.ChargeAbility(abilityRoutine.IsRunning() ? 0 : Time::kFixedStep);
}

void ShockerWeapon::OnUpdate() {
    if (!frame.IsInitialised()) return;
    timeSinceLastTarget = hasActiveTargets ? 0 : timeSinceLastTarget + Time::Delta();
    if (hasActiveTargets) {
        ShowShock(true);
    } else if (timeSinceLastTarget >= particleOffDelay || frame.IsGameFinished()) {
        ShowShock(false);
        attack.StopSound();
    }
    attack.UpdateSound();
}

void ShockerWeapon::OnDestroy() {
    frame.StopLoop();
    frame.Leave();
}

void ShockerWeapon::SwingArms() {
    // The way back is built from the arms' present rotations, so a new swing must not begin during
    // another, or the arms would come to rest turned.
    if (swing.IsActive() || !UpperArm || !BottomArm) return;
    const auto turnBack = [this](Object& arm) {
        return Tweens::LocalRotateTo(arm, arm.LocalRotation(), returnAnimDuration).SetEase(Ease::OutSine);
    };
    swing = Tweens::Sequence(this)
                .Append(Tweens::LocalRotateTo(*UpperArm, armRotateAmount, hitAnimDuration))
                .Join(Tweens::LocalRotateTo(*BottomArm, -armRotateAmount, hitAnimDuration))
                .Append(turnBack(*UpperArm))
                .Join(turnBack(*BottomArm));
}

void ShockerWeapon::ShowShock(bool isOn) {
    if (shockParticle) shockParticle->SetActive(isOn);
}

void ShockerWeapon::UseAbility() {
    // Returns before the cooldown restarts, and spares SendWaves a test of the template.
    if (!frame.Evolution().AbilityPrefab) return;
    frame.RestartCooldown();
    abilityRoutine.Stop();
    abilityRoutine = StartRoutine(SendWaves());
}

Routine ShockerWeapon::SendWaves() {
    // One wave more than AdditionalAbility: with 2, three waves leave about 0.2 seconds apart.
    for (int sent = 0; sent <= AdditionalAbility; ++sent) {
        Object& created = Instantiate(*frame.Evolution().AbilityPrefab, &GetObject());
        if (auto* wave = created.Get<ElectricWave>()) wave->Init(abilityDamage, moveSpeed, abilityDistance);
        // At speed 6 and distance 6 a wave destroys itself after about 1 second. This limit
        // removes an object that has no armed wave on it and would otherwise stay.
        created.DestroyAfter(kLongestWave);
        frame.Bus().Publish(BusKeys::TWShockerShot);
        co_await WaitSeconds(kWaveGap);
    }
}

}  // namespace pellowin

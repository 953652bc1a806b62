/*
 * Fires a flame in timed bursts and, as its ability, in one longer and farther blast that hits
 * every registered target in a cone. Two coroutines set the firing flags: one for the endless
 * bursts and one for the ability. The physics step reads those flags to deal damage, and the frame
 * update reads them to set the flame's look, its length and the heat glow. Both coroutines share
 * one sound, so each checks the other's flag before it stops it.
 */
#include "game/weapons/flamethrower/flame_thrower_weapon.h"

#include "engine/animation/tween.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/damage_utility.h"
#include "game/combat/flashes/sprite_damage_flash.h"
#include "game/contracts/run_registries.h"
#include "game/data/definitions/weapon_so.h"
#include "game/frame/bootstrapper.h"
#include "game/run/aim/weapon_aim_controller.h"
#include "game/run/checkpoints/check_point_controller.h"
#include "game/weapons/flame/flame_frame_controller.h"

namespace pellowin {
namespace {

constexpr Seconds kFirstBurstDelay = 1;
/// The breath that it takes before its ability and after it.
constexpr Seconds kAbilityGap = 0.1f;
constexpr Seconds kPulseBeat = 0.3f;
constexpr float kAbilityReachFactor = 1.5f;

}  // namespace

void FlameThrowerWeapon::Fields(FieldList& fields) {
    fields.Add("shotPosition", shotPosition).Required();
    fields.Add("flameParticle", flameParticle);
    fields.Add("Base", Base);
    fields.Add("team", team);
    fields.Add("hotImage", hotImage);
    fields.Add("heatUpSpeed", heatUpSpeed);
    fields.Add("coolDownSpeed", coolDownSpeed);
    fields.Add("minFlameZ", minFlameZ);
    fields.Add("maxFlameZ", maxFlameZ);
    fields.Add("maxFlameZ_Ability", maxFlameZ_Ability);
    fields.Add("minDistance", minDistance);
    fields.Add("maxDistance", maxDistance);
    fields.Add("groundLayer", groundLayer);
    fields.Add("anglePerDistance", anglePerDistance);
    fields.Add("punchScale", punchScale);
    fields.Add("damageFlashs", damageFlashs);
}

WeaponName FlameThrowerWeapon::GetWeaponName() const {
    return WeaponName::FlameThrower;
}

void FlameThrowerWeapon::Setup(int blockIndex, int weaponLevel, const WeaponSO& weaponSO) {
    // Before the first update the flame shows nothing of a loop, as ShowFlame runs only once the
    // frame is initialised.
    if (flameParticle) flameParticle->loopVisualMode = LoopVisualDefault;
    Bootstrapper::Inject(this, enemyRegistry, checkPointRegistry);
    frame.Setup(*this, blockIndex, weaponLevel, weaponSO, {[this] { Initialise(); }, [this] { UseAbility(); }});
}

void FlameThrowerWeapon::Initialise() {
    normalDamage = frame.Stat("Damage");
    PowerUpdamage = frame.Stat("AbilityDamage");
    DamageRate = frame.Stat("Rate");
    NormalFireDuration = frame.Stat("FireDuration");
    NormalFireCooldown = frame.Stat("FireCooldown");
    Range = frame.Stat("Range");

    weaponAim = GetObject().GetInChildren<WeaponAimController>();
    weaponAim->UseSinusMovement = true;
    weaponAim->UseRange = true;
    weaponAim->rotationSpeed = frame.Stat("AimSpeed");
    // Aiming keeps the plain range during the ability too; the longer reach applies in IsInCone
    // alone.
    weaponAim->Range = Range;
    frame.SetupPerks();

    if (!Base) Base = &GetObject().Child(0);
    // Taken before any pulse runs, since Pulse returns to this scale and a value read in mid-beat
    // would stay as the new rest size.
    startScale = Base->LocalScale();
    StartRoutine(BurstCycle());
}

void FlameThrowerWeapon::OnFixedUpdate() {
    if (!IsFiring()) return;
    // Every target is tested on each physics step; Burn limits how often one is hurt.
    for (const Ref<IDamageable>& enemy : enemyRegistry->Values()) Burn(enemy.Get());
    for (const Ref<CheckPointController>& checkPoint : checkPointRegistry->Values()) Burn(checkPoint.Get());
}

void FlameThrowerWeapon::OnUpdate() {
    if (!frame.IsInitialised()) return;
    // The ability does not charge while it is running.
    frame.ChargeAbility(abilityActive ? 0 : Time::Delta());
    if (flameParticle) ShowFlame();
    ShowHeat();
    if (IsRunOn()) return;
    // The burst coroutine is not stopped here. It finishes its waits and then holds until the run
    // is on again.
    normalFiring = false;
    sound.Stop();
}

void FlameThrowerWeapon::OnDestroy() {
    frame.StopLoop();
    frame.Leave();
}

Routine FlameThrowerWeapon::BurstCycle() {
    co_await WaitSeconds(kFirstBurstDelay);
    while (true) {
        // The ability delays the next burst but does not cancel the cycle. With a duration of 2 s
        // and a cooldown of 1 s, bursts otherwise begin about 3 s apart.
        co_await WaitUntil([this] { return IsRunOn() && !abilityActive; });
        normalFiring = true;
        sound.Start(false);
        co_await WaitSeconds(NormalFireDuration);

        normalFiring = false;
        // During the ability the sound belongs to Inferno, which stops it at its own end.
        if (!abilityActive) sound.Stop();
        co_await WaitSeconds(NormalFireCooldown);
    }
}

void FlameThrowerWeapon::UseAbility() {
    if (abilityActive) return;
    frame.RestartCooldown();
    // In the gap before the blast abilityActive is still false, so a second call gets this far and
    // replaces the waiting coroutine rather than running two.
    abilityCoroutine.Stop();
    abilityCoroutine = StartRoutine(Inferno());
}

Routine FlameThrowerWeapon::Inferno() {
    const Seconds duration = frame.Definition().PowerDuration;
    normalFiring = false;
    co_await WaitSeconds(kAbilityGap);

    abilityActive = true;
    frame.RestartCooldown();
    pulseCoroutine.Stop();
    // The pulse runs beside this coroutine, so its timing does not hold up the rest of the blast.
    pulseCoroutine = StartRoutine(Pulse(duration));
    for (const Ref<SpriteDamageFlash>& part : damageFlashs) part->Flash(duration);
    weaponAim->StartAimNearToFar(duration);
    sound.Start(true);
    co_await WaitSeconds(duration);

    abilityActive = normalFiring = false;
    co_await WaitSeconds(kAbilityGap);
    frame.RestartCooldown();
    // Once abilityActive is false, BurstCycle may begin a burst during the gap. The sound then
    // carries on for that burst.
    if (!normalFiring) sound.Stop();
}

Routine FlameThrowerWeapon::Pulse(Seconds duration) {
    const auto rest = [this] {
        Tweens::Kill(Base.AsOwner());
        Base->SetLocalScale(startScale);
    };
    // Stopping an earlier Pulse skips its final rest, so its endless tween may still be running
    // and the scale be anywhere between the two sizes.
    rest();
    Tweens::ScaleTo(*Base, startScale * punchScale, kPulseBeat)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
    co_await WaitRealSeconds(duration);
    // The tween loops forever and ends only when it is killed.
    rest();
}

// Distance is measured in all three axes, but the angle only in the XY plane. With a range of 10
// the reach is 10, or 15 during the ability. The curve gives the limit to either side at that
// distance: a value of 20 lets in a target 15 degrees off the axis and leaves out one at 20.
bool FlameThrowerWeapon::IsInCone(Vec3 point) const {
    const Vec3 offset = point - shotPosition->Position();
    const float distance = offset.Length();
    if (distance > Range * (abilityActive ? kAbilityReachFactor : 1)) return false;
    const bool isAtMuzzle = offset.XY().Length() < kMinDirectionLength;
    // So close to the muzzle the direction has no usable angle, so the target counts as straight
    // ahead.
    const Degrees offAxis = isAtMuzzle ? 0 : DeltaAngle(shotPosition->Forward().XY().Angle(), offset.XY().Angle());
    return std::abs(offAxis) < anglePerDistance.Evaluate(distance);
}

void FlameThrowerWeapon::Burn(IDamageable* target) {
    if (!target || !IsInCone(target->Position())) return;
    // DamageRate is the least time between two hits on the same target: 0.25 allows about four a
    // second. One that has no noted hit counts as waiting without limit and is burnt at once.
    if (DamageablesLastTimeHited.SinceLastHit(*target).value_or(kUnlimited) < DamageRate) return;
    DamageUtility::Damage(*target, *this);
    DamageablesLastTimeHited.NoteHit(*target);
    frame.PublishShot();
}

void FlameThrowerWeapon::ShowFlame() {
    const int burstMode = IsFiring() ? LoopVisualDistance : LoopVisualDefault;
    // The ability's look wins over that of a burst.
    flameParticle->loopVisualMode = abilityActive ? LoopVisualRage : burstMode;
    if (!IsFiring()) return;
    // Ground beyond `maxDistance` gives the same flame as none.
    const auto ground = Physics::Raycast(shotPosition->Position().XY(), shotPosition->Forward().XY(), maxDistance,
                                         ContactFilter::Solid(groundLayer));
    // With distances 2 to 10 and ground at 6, room is 0.5, so lengths from 1 to 3 give 2.
    const float room = InverseLerp(minDistance, maxDistance, ground ? ground->distance : maxDistance);
    flameParticle->SetLiveZScale(Lerp(minFlameZ, abilityActive ? maxFlameZ_Ability : maxFlameZ, room));
}

void FlameThrowerWeapon::ShowHeat() {
    // The speeds are shares of full heat per second: at a cooling speed of 0.5, a full glow is
    // gone after 2 s.
    heatValue = Clamp01(heatValue + (IsFiring() ? heatUpSpeed : -coolDownSpeed) * Time::Delta());
    if (hotImage) hotImage->material.SetFloat("_Alpha1", heatValue);
}

}  // namespace pellowin

/*
 * Cuts the enemies that the contact attack reports as touched and makes the saw recoil. Fixed
 * steps do the hits and the charging, while frame updates do the sound, the idle sparks and the
 * spin; both wait until the frame is initialised. The ability is a routine that sends out a
 * separate blade, hides the saw's own meanwhile, and grows it back before the next throw. All of
 * them share rotationSpeed, which a recoil raises and an empty reach lowers.
 */
#include "game/weapons/saw/saw_weapon.h"

#include "core/log.h"
#include "engine/assets/template.h"
#include "engine/particles/particle_system.h"
#include "game/data/definitions/weapon_so.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/tower_block_data.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/resources/i_resource_manager.h"
#include "game/run/scenery/bound_wall.h"
#include "game/weapons/saw/danger_area.h"
#include "game/weapons/smooth_change.h"

namespace pellowin {
namespace {

/// Shorter than a step, so that a thrown blade cuts in every one.
constexpr Seconds kThrownDamageRate = 0.01f;
/// A thrown blade turns this many times `rotationSpeed` in each step.
constexpr float kThrownSpinFactor = 1000;
constexpr Seconds kRegrowTime = 0.2f;
constexpr Seconds kPauseAfterThrow = 0.2f;

/// A saw that is set up on no block still cuts.
std::shared_ptr<TowerBlockData> SpareBlock() {
    auto block = std::make_shared<TowerBlockData>();
    block->WeaponData.SetValue("Damage", 9, 0);
    block->WeaponData.SetValue("AbilityDamage", 900, 0);
    block->WeaponData.SetValue("Rate", 0.05f, 0);
    return block;
}

}  // namespace

void SawWeapon::Fields(FieldList& fields) {
    attack.Fields(fields);
    fields.Add("sawBlade", sawBlade);
    fields.Add("sawEffect", sawEffect);
    fields.Add("cutEffect", cutEffect);
    fields.Add("idleRotationSpeed", idleRotationSpeed);
    fields.Add("hitRotationSpeed", hitRotationSpeed);
    fields.Add("abilityDistance", abilityDistance);
    fields.Add("moveSpeed", moveSpeed);
    fields.Add("hitPunchDistance", hitPunchDistance);
    fields.Add("hitPunchDuration", hitPunchDuration);
    fields.Add("hitRotateAmount", hitRotateAmount);
    fields.Add("hitRotateDuration", hitRotateDuration);
    fields.Add("returnDuration", returnDuration);
    fields.Add("idleDecoupleMinDelay", idleDecoupleMinDelay);
    fields.Add("idleDecoupleMaxDelay", idleDecoupleMaxDelay);
}

WeaponName SawWeapon::GetWeaponName() const {
    return WeaponName::Saw;
}

void SawWeapon::OnCreate() {
    if (sawBlade) return;
    Log::Error("SawWeapon: sawBlade is not assigned.");
    SetEnabled(false);
}

void SawWeapon::Setup(int blockIndex, int weaponLevel, const WeaponSO& weaponSO) {
    // Without a blade the frame is never set up, so IsInitialised stays false and the updates
    // return before they use the blade.
    if (!sawBlade) return;
    Bootstrapper::Inject(this, resources);
    Bootstrapper::OnReadyAddListener(this, [](const IPlayerProfileManager* profiles) {
        if (!profiles) Log::Error("SawWeapon: PlayerProfileManager is missing.");
    });
    frame.Setup(*this, blockIndex, weaponLevel, weaponSO,
                {[this] { Initialise(); }, [this] { FireSawAbility(); }, SpareBlock()});
}

void SawWeapon::Initialise() {
    attack.ReadStats();
    powerUpDamage = frame.Stat("AbilityDamage");
    AdditionalAbility = frame.WholeStat("AdditionalAbility");
    LoadSparks("SawSparksDefault", idleEffect);
    LoadSparks("SawSparksShoot", decoupleEffect);
    // Noted at full size, as the scale that RegrowBlade returns to.
    bladeScale = sawBlade->LocalScale();
    rotationSpeed = idleRotationSpeed;
    frame.SetupPerks();
}

// The callback writes through `sparks`, so it must refer to a member and not to a local. Until it
// has run the member is empty, which is why its users test it. The sparks go under the blade's
// parent, apart from the blade that ThrowBlades hides.
void SawWeapon::LoadSparks(std::string_view name, Ref<ParticleSystem>& sparks) {
    if (!resources) return;
    resources->Prefabs().LoadFirstOrDefault(this, EntryNamed(std::string(name)), [this, &sparks](Template* source) {
        if (source) sparks = Instantiate(*source, sawBlade->Parent()).Get<ParticleSystem>();
    });
}

void SawWeapon::OnFixedUpdate() {
    if (!frame.IsInitialised()) return;
    const std::span<IDamageable* const> enemies = attack.Touch();
    for (IDamageable* enemy : enemies) Cut(*enemy);
    if (enemies.empty()) rotationSpeed = idleRotationSpeed;
    // A running ability adds 0, which still reports the charge but does not raise it.
    frame.ChargeAbility(isAbility ? 0 : Time::kFixedStep);
}

void SawWeapon::OnUpdate() {
    if (!frame.IsInitialised()) return;
    attack.UpdateSound();
    ShowIdleSparks();
    sawBlade->SetLocalAngle(sawBlade->LocalAngle() - rotationSpeed * Time::Delta());
}

void SawWeapon::OnDestroy() {
    frame.StopLoop();
    frame.Leave();
}

void SawWeapon::Cut(IDamageable& enemy) {
    const Seconds overdue = attack.SinceLastHit(enemy) - attack.DamageRate();
    if (overdue <= 0) return;
    // A steady contact keeps to its grid of hits; one that was broken off starts a new grid.
    attack.Hit(enemy, overdue > attack.DamageRate() ? 0 : overdue);
    if (cutEffect) cutEffect->Play();
    Recoil();
}

void SawWeapon::Recoil() {
    // The resting position and rotation are read below as the sequence is built. Reading them in
    // the middle of a recoil would take a displaced pose for the rest, and the saw would creep
    // away from its place.
    if (recoil.IsActive()) return;
    rotationSpeed = hitRotationSpeed;
    Object& saw = GetObject();
    const Vec3 rest = saw.LocalPosition();
    Tweens::Kill(&saw);
    recoil = Tweens::Sequence(&saw)
                 .Append(Tweens::LocalMoveTo(saw, rest - saw.Right() * hitPunchDistance, hitPunchDuration))
                 .Join(Tweens::LocalRotateTo(saw, hitRotateAmount, hitRotateDuration))
                 .Append(Tweens::LocalMoveTo(saw, rest, returnDuration).SetEase(Ease::OutSine))
                 .Join(Tweens::LocalRotateTo(saw, saw.LocalRotation(), returnDuration).SetEase(Ease::OutSine));
}

// The first call after a run finds no time set, so it plays nothing and just draws a delay. With
// the default delays the first sparks come 3 to 6 seconds later, and each show draws the next.
void SawWeapon::ShowIdleSparks() {
    if (frame.IsPlaying()) return nextIdleEffectTime.reset();
    if (nextIdleEffectTime && Time::Now() < *nextIdleEffectTime) return;
    if (nextIdleEffectTime && idleEffect) idleEffect->Play();
    nextIdleEffectTime = Time::Now() + idleRandom.Range(idleDecoupleMinDelay, idleDecoupleMaxDelay);
}

Routine SawWeapon::ThrowBlades() {
    isAbility = true;
    frame.RestartCooldown();
    // The bound is inclusive: 0 additional gives one throw, 2 give three.
    for (int throws = 0; throws <= AdditionalAbility; ++throws) {
        const DangerArea* thrown = CreateThrownBlade();
        if (!thrown) break;
        frame.Bus().Publish(BusKeys::TWSawShot);
        if (decoupleEffect) decoupleEffect->Play();
        if (sawEffect) sawEffect->Play();
        sawBlade->SetActive(false);
        co_await Fly(&thrown->GetObject());
        co_await RegrowBlade();
        co_await WaitSeconds(kPauseAfterThrow);
    }
    isAbility = false;
}

DangerArea* SawWeapon::CreateThrownBlade() {
    const TemplateRef& source = frame.Evolution().AbilityPrefab;
    // The template is checked before it is instantiated, so a wrong one leaves no stray object in
    // the scene.
    if (!source || !source->Root().Get<DangerArea>()) return nullptr;
    auto& area = Instantiate(*source, sawBlade->Position(), {}, &GetObject()).Require<DangerArea>();
    area.init(powerUpDamage, kThrownDamageRate, GetObject());
    return &area;
}

Routine SawWeapon::Fly(Ref<Object> thrown) {
    const Object& saw = GetObject();
    // A wall at x = 0 counts as no wall. Otherwise the distance is measured anew for each throw
    // and replaces the configured one.
    if (const float wall = BoundWall::Position().x; wall != 0) abilityDistance = std::abs(wall - saw.Position().x);
    const Vec3 goal = thrown->LocalPosition() + Vec3{abilityDistance, 0};
    // The goal is in the saw's local space but the distance is in world space, and whichever is
    // reached first ends the flight. At speed 6 and distance 3, with no scaling, that takes about
    // half a second.
    while (thrown->LocalPosition() != goal && Distance(thrown->Position(), saw.Position()) < abilityDistance) {
        thrown->SetLocalPosition(MoveTowards(thrown->LocalPosition(), goal, moveSpeed * Time::kFixedStep));
        // Repeat keeps the turn below 360 degrees. At the idle speed of 400 it is 400000 less 1111
        // full turns, which leaves 40 degrees a step.
        thrown->SetLocalAngle(thrown->LocalAngle() + Repeat(rotationSpeed * kThrownSpinFactor, 360));
        co_await NextFixedStep();
    }
    thrown->Destroy();
}

Routine SawWeapon::RegrowBlade() {
    SmoothChange<Vec3> growth;
    growth.Start({}, bladeScale, kRegrowTime);
    // Shrunk before it is shown, so that the blade does not appear at full size first.
    sawBlade->SetLocalScale({});
    sawBlade->SetActive(true);
    while (growth.IsRunning()) {
        co_await NextFixedStep();
        // The last Advance answers the target itself, so the blade ends at exactly bladeScale,
        // without rounding error.
        sawBlade->SetLocalScale(growth.Advance(Time::kFixedStep));
    }
}

}  // namespace pellowin

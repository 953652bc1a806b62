/*
 * Runs a launcher that shoots from a rack and, as its ability, fires a timed barrage. The frame
 * calls Initialise once the player's profile is ready, and the fixed step does nothing before
 * that. Each step then charges the ability and either counts down a running one or tries a single
 * shot. The step and Reload share the rack index and the reload flag, while a positive
 * abilityTimer keeps the rack silent.
 */
#include "game/weapons/rocket/rocket_weapon.h"

#include <fmt/format.h>

#include "engine/assets/template.h"
#include "engine/scene/scene.h"
#include "game/contracts/run_registries.h"
#include "game/data/definitions/weapon_so.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/run/aim/weapon_aim_controller.h"
#include "game/weapons/ground_below.h"
#include "game/weapons/kick_back.h"
#include "game/weapons/rocket/rocket_projectile.h"

namespace pellowin {
namespace {

constexpr float kSlowestRocketShare = 0.5f;
constexpr Seconds kReloadDelay = 0.5f;
constexpr Seconds kReloadTimePerRocket = 0.2f;
constexpr Degrees kBarrageTilt = 60;
constexpr int kBarrageSize = 10;
constexpr float kMarkerGap = 1.2f;
constexpr Seconds kMarkerLifetime = 20;
constexpr float kChanceOfBoss = 0.3f;

RocketProjectile& CreateRocket(const Template& source, const Object& from) {
    return Instantiate(source, from.Position(), from.WorldRotation()).Require<RocketProjectile>();
}

}  // namespace

void RocketWeapon::Fields(FieldList& fields) {
    fields.Add("rocketPrefab", rocketPrefab).Required();
    fields.Add("firePoint", firePoint).Required();
    fields.Add("rockets", rockets);
    fields.Add("rocketHolder", rocketHolder);
    fields.Add("fireCooldown", fireCooldown);
    fields.Add("homing", homing);
    fields.Add("maxAimDistance", maxAimDistance);
    fields.Add("holderKickDistance", holderKickDistance);
    fields.Add("holderKickTime", holderKickTime);
    fields.Add("abilityDuration", abilityDuration);
    fields.Add("groundMask", groundMask);
}

WeaponName RocketWeapon::GetWeaponName() const {
    return WeaponName::Rocket;
}

void RocketWeapon::Setup(int blockIndex, int weaponLevel, const WeaponSO& weaponSO) {
    Bootstrapper::Inject(this, enemyRegistry);
    frame.Setup(*this, blockIndex, weaponLevel, weaponSO, {[this] { Initialise(); }, [this] { UseAbility(); }});
}

// Stat answers 0 for a missing key, so the header's speeds of 6 are no fallback. The holder's
// position is noted here, before a shot can kick it away.
void RocketWeapon::Initialise() {
    baseDamage = frame.Stat("Damage");
    abilityDamage = frame.Stat("AbilityDamage");
    rocketStartSpeed = frame.Stat("RocketSpeed");
    abilityRocketStartSpeed = frame.Stat("RocketSpeedAbliity");
    frame.SetupPerks();
    if (rocketHolder) holderRest = rocketHolder->LocalPosition();
}

void RocketWeapon::OnFixedUpdate() {
    if (!frame.IsInitialised() || frame.IsGameFinished()) return;
    frame.ChargeAbility(Time::kFixedStep);
    if (abilityTimer > 0) {
        if ((abilityTimer -= Time::kFixedStep) <= 0) SetTilted(false);
        return;
    }
    // Enemies are searched for once the cooldown is over. With nobody in reach nextFireTime stays
    // in the past, so the next to arrive does not have to wait out a fresh cooldown.
    const IDamageable* target = Time::Now() >= nextFireTime ? NearestInReach() : nullptr;
    if (!target) return;
    nextFireTime = Time::Now() + fireCooldown;
    if (isReloading) return;
    if (rocketIndex < rockets.size()) FireFromRack(*target);
    // The last rocket leaves the index at the rack's size, which starts the reload in the same
    // step.
    if (rocketIndex == rockets.size()) StartRoutine(Reload());
}

IDamageable* RocketWeapon::NearestInReach() const {
    IDamageable* nearest = nullptr;
    float best = maxAimDistance;
    for (const Ref<IDamageable>& enemy : enemyRegistry->Values()) {
        if (!enemy || !enemy->GetTransform()) continue;
        const float distance = Distance(enemy->GetTransform()->Position().XY(), GetObject().Position().XY());
        // An equal distance passes, so maxAimDistance itself is in reach and a tie goes to the
        // later enemy. With a reach of 15 and enemies at 12, 8 and 10, best becomes 12, then 8,
        // and the third is skipped.
        if (distance > best) continue;
        best = distance;
        nearest = enemy.Get();
    }
    return nearest;
}

// The caller must have checked that rocketIndex is below the rack's size. The racked object is
// hidden rather than destroyed, since Reload shows it again.
void RocketWeapon::FireFromRack(const IDamageable& target) {
    Object& racked = *rockets[rocketIndex++];
    racked.SetActive(false);
    const float speed = rocketStartSpeed * Random().Range(kSlowestRocketShare, 1.0f);
    CreateRocket(*rocketPrefab, racked)
        .Initialize(speed, baseDamage, homing ? target.GetTransform() : nullptr, false, frame.Bus());
    frame.PublishShot();
    if (rocketHolder) KickBack(*rocketHolder, holderRest, holderKickDistance, holderKickTime);
    frame.Bus().Publish(BusKeys::TWRocket);
}

// The index is reset early, but isReloading bars shots until the last rocket is back. A rack of
// four takes 0.5 + 4 * 0.2 = 1.3 seconds.
Routine RocketWeapon::Reload() {
    isReloading = true;
    co_await WaitSeconds(kReloadDelay);
    rocketIndex = 0;
    for (const Ref<Object>& racked : rockets) {
        co_await WaitSeconds(kReloadTimePerRocket);
        racked->SetActive(true);
    }
    isReloading = false;
}

void RocketWeapon::UseAbility() {
    const std::optional<Vec2> ground = GroundBelow(GetObject(), groundMask);
    // A refused call returns before RestartCooldown, so it costs no charge.
    if (abilityTimer > 0 || !ground) return;
    frame.RestartCooldown();
    // At least one step, because OnFixedUpdate levels the launcher as a positive timer runs out;
    // started at zero, it would stay tilted.
    abilityTimer = std::max(abilityDuration, Time::kFixedStep);
    SetTilted(true);
    StartRoutine(Barrage(*ground));
}

void RocketWeapon::SetTilted(bool isTilted) {
    if (auto* aim = GetObject().GetInChildren<WeaponAimController>(Search::IncludeInactive)) {
        // The aim controller is off while the launcher is tilted, so that the fixed angle holds.
        aim->SetEnabled(!isTilted);
        aim->GetObject().SetLocalRotation({});
    }
    GetObject().SetLocalAngle(isTilted ? kBarrageTilt : 0);
}

Routine RocketWeapon::Barrage(Vec2 ground) {
    // Under the block, the markers roll on with the tower without tilting with the launcher.
    Object& markers = Scene::Current().Create("RocketTargets", GetObject().Parent());
    markers.SetPosition(ground);
    markers.DestroyAfter(abilityDuration + kMarkerLifetime);

    const TemplateRef& heavy = frame.Evolution().AbilityPrefab;
    const Template& source = *(heavy ? heavy : rocketPrefab);
    // Looked up once for the whole barrage but tested again for each rocket, since the routine
    // waits between them.
    const Ref<Object> boss = BossTransform();
    const double start = Time::Now();
    for (int i = 0; i < kBarrageSize; ++i) {
        // Counted from the start: waits that each end on a frame would add up to more than the launcher stays tilted.
        const double due = start + abilityDuration * static_cast<float>(i) / kBarrageSize;
        // With a duration of 1 second, rocket 0 is due at once and rocket 9 after 0.9.
        co_await WaitUntil([due] { return Time::Now() >= due; });
        Object& marker = Scene::Current().Create(fmt::format("RocketTarget_{0}", i), &markers);
        marker.SetLocalPosition({kMarkerGap * static_cast<float>(i), 0});
        Object* target = boss && Random().Value() < kChanceOfBoss ? boss.Get() : &marker;
        CreateRocket(source, *firePoint).Initialize(abilityRocketStartSpeed, abilityDamage, target, true, frame.Bus());
        frame.Bus().Publish(BusKeys::TWRocketShot);
    }
}

Object* RocketWeapon::BossTransform() const {
    for (const Ref<IDamageable>& enemy : enemyRegistry->Values()) {
        if (enemy && enemy->IsBoss()) return enemy->GetTransform();
    }
    return nullptr;
}

}  // namespace pellowin

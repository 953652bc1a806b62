/*
 * Fires bursts step by step during play, and before or between plays runs a show of flashes and
 * barrel kicks without bullets. Setup gives the frame one callback that reads the stats and one
 * that starts the Rage routine. Rage changes the damage and raises a flag, from which the same
 * burst code takes its burst size, bullet and sound. Aiming is left to the aim controller, which
 * gets its settings here; bullets leave along the axis of their fire point.
 */
#include "game/weapons/machinegun/machine_gun_weapon.h"

#include "engine/assets/template.h"
#include "engine/particles/particle_system.h"
#include "game/combat/bullet_projectile.h"
#include "game/combat/flashes/sprite_damage_flash.h"
#include "game/contracts/i_tower.h"
#include "game/contracts/run_registries.h"
#include "game/data/definitions/weapon_so.h"
#include "game/data/profiles/tower_block_data.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/run/aim/weapon_aim_controller.h"
#include "game/weapons/kick_back.h"

namespace pellowin {

void MachineGunWeapon::Fields(FieldList& fields) {
    fields.Add("bulletPrefab", bulletPrefab).Required();
    fields.Add("firePoints", firePoints);
    fields.Add("muzzleFlashes", muzzleFlashes);
    fields.Add("gunBarrels", gunBarrels);
    fields.Add("sparkle", sparkle);
    fields.Add("idleSparkle", idleSparkle);
    fields.Add("spriteFlashes", spriteFlashes);
    fields.Add("idleMuzzleFlashDelay", idleMuzzleFlashDelay);
    fields.Add("maxIdleFlashes", maxIdleFlashes);
    fields.Add("idleFlashSequenceCooldown", idleFlashSequenceCooldown);
    fields.Add("barrelKickDistance", barrelKickDistance);
    fields.Add("barrelKickTime", barrelKickTime);
}

WeaponName MachineGunWeapon::GetWeaponName() const {
    return WeaponName::MachineGun;
}

void MachineGunWeapon::Setup(int blockIndex, int weaponLevel, const WeaponSO& weaponSO) {
    Bootstrapper::Inject(this, enemyRegistry, tower);
    const auto useAbility = [this] {
        // A second routine must not overlap the first, whose end would switch the ability off
        // under it.
        if (!mgActive) StartRoutine(Rage());
    };
    frame.Setup(*this, blockIndex, weaponLevel, weaponSO, {[this] { Initialise(); }, useAbility});
}

void MachineGunWeapon::Initialise() {
    // `baseDamage` keeps the normal value, which Rage puts back when it ends.
    machineGunDamage = baseDamage = frame.Stat("Damage");
    abilityDamage = frame.Stat("AbilityDamage");
    bulletsPerBurst = frame.WholeStat("BulletsPerBurst");
    AbilityBulletsPerBurst = frame.WholeStat("AbilityBulletsPerBurst");
    burstDuration = frame.Stat("BurstDuration");
    burstCooldown = frame.Stat("BurstCooldown");
    projectileSpeed = frame.Stat("ProjectileSpeed");
    bulletSpread = frame.Stat("BulletSpread");
    ConfigureAim();
    frame.SetupPerks();
    // Taken before the first kick, since KickBack returns a barrel to this position. The order is
    // that of `gunBarrels`, so one index serves both lists.
    for (const Ref<Object>& barrel : gunBarrels) barrelRests.push_back(barrel->LocalPosition());
}

void MachineGunWeapon::ConfigureAim() {
    WeaponAimController* aim = GetObject().GetInChildren<WeaponAimController>();
    // The controller is optional: without one the weapon still fires, the way its fire points
    // face.
    if (!aim) return;
    aim->rotationSpeed = frame.Stat("AimSpeed");
    aim->UseSinusMovement = true;
    aim->LoopSpeed = frame.Stat("LoopSpeed");
    const Vec2 top{0, frame.Stat("OffsetMaxAngle")};
    const Vec2 bottom{frame.Stat("AimCycleDuration"), frame.Stat("OffsetMinAngle")};
    // The curve falls from the largest angle at time 0 to the smallest at the end of the cycle:
    // with 20, -10 and a cycle of 2 s, it runs from (0, 20) to (2, -10).
    aim->AdetiveAngle = Curve({top, bottom}, Curve::Shape::Smooth);
}

void MachineGunWeapon::OnFixedUpdate() {
    // Once the game is finished, neither the bursts nor the idle show runs.
    if (!frame.IsInitialised() || frame.IsGameFinished()) return;
    if (frame.IsPlaying()) {
        StepBurst();
        frame.ChargeAbility(mgActive ? 0 : Time::kFixedStep);
    } else {
        StepIdleShow();
    }
}

Routine MachineGunWeapon::Rage() {
    const Seconds duration = frame.Definition().PowerDuration;
    mgActive = true;
    machineGunDamage = abilityDamage;
    for (const Ref<SpriteDamageFlash>& part : spriteFlashes) part->Flash(duration);
    // Drops whatever was left of the current burst or pause, so the ability opens fire on the next
    // burst step.
    StartBurst();
    frame.RestartCooldown();

    co_await WaitSeconds(duration);
    mgActive = false;
    machineGunDamage = baseDamage;
}

void MachineGunWeapon::StartBurst() {
    isBursting = true;
    bulletsShot = 0;
    // Zero makes the first bullet due at once. The cooldown is loaded here too, but starts to
    // count after the last bullet.
    shotTimer = 0;
    cooldownTimer = burstCooldown;
}

void MachineGunWeapon::StepBurst() {
    // Read anew at each step, so a change of mode resizes a burst that is already under way.
    const int burstSize = mgActive ? AbilityBulletsPerBurst : bulletsPerBurst;
    if (!isBursting) {
        StartBurst();
    } else if (bulletsShot >= burstSize) {
        // An ability that ends mid-burst may leave more bullets shot than a normal burst holds.
        cooldownTimer -= Time::kFixedStep;
        // When the pause runs out the flag falls, and the next step starts a new burst.
        isBursting = cooldownTimer > 0;
    } else if ((shotTimer -= Time::kFixedStep) <= 0) {
        if (sparkle && !sparkle->IsEmitting()) sparkle->Play();
        FireBullet();
        ++bulletsShot;
        // Six bullets in 0.4 s are 0.067 s apart. The timer is checked once a step and its
        // overshoot is dropped, so with steps of 0.02 s a bullet leaves on every fourth step, 0.08
        // s apart. A burst size of zero is caught by the branch above and does not reach this
        // division.
        shotTimer = burstDuration / static_cast<float>(burstSize);
    }
}

void MachineGunWeapon::FireBullet() {
    // The remainder taken below needs at least one fire point. StepBurst counts the bullet either
    // way.
    if (firePoints.empty()) return;
    ShowShot(currentFireIndex);
    frame.Bus().Publish(mgActive ? BusKeys::TWMachinegunRage : BusKeys::TWMachinegun);
    frame.PublishShot();

    const Object& firePoint = *firePoints[currentFireIndex];
    // Without an ability template in the evolution, the ability fires the normal bullet with its
    // own damage.
    const TemplateRef& rageBullet = frame.Evolution().AbilityPrefab;
    const Template& source = *(mgActive && rageBullet ? rageBullet : bulletPrefab);
    BulletProjectile::Create(source, firePoint.Position(), firePoint.Right().XY(), bulletSpread)
        .Initialize(projectileSpeed, machineGunDamage, frame.Stats(), *enemyRegistry, frame.Bus(), tower->Velocity());
    // The index carries over between bursts: with three barrels, a burst of four that starts at 0
    // leaves the next one to start at 1.
    currentFireIndex = (currentFireIndex + 1) % firePoints.size();
}

void MachineGunWeapon::StepIdleShow() {
    // With the default values, three flashes come 0.2 s apart and are followed by a pause of 1.5
    // s. The flash timer is reloaded before the pause and stands still during it, so a further 0.2
    // s pass before the next flash.
    if (currentIdleFlashSequenceCooldown > 0) {
        currentIdleFlashSequenceCooldown -= Time::kFixedStep;
    } else if (idleFlashesShot >= maxIdleFlashes) {
        idleFlashesShot = 0;
        currentIdleFlashSequenceCooldown = idleFlashSequenceCooldown;
        idleMuzzleFlashTimer = idleMuzzleFlashDelay;
    } else if ((idleMuzzleFlashTimer -= Time::kFixedStep) <= 0) {
        ShowShot(idleRandom.Range(0, static_cast<int>(firePoints.size())));
        if (idleSparkle) idleSparkle->Play();
        ++idleFlashesShot;
        idleMuzzleFlashTimer = idleMuzzleFlashDelay;
    }
}

void MachineGunWeapon::ShowShot(std::size_t index) {
    if (index < muzzleFlashes.size()) muzzleFlashes[index]->Play();
    // `barrelRests` has an entry for each barrel, so the one bounds check covers both lists.
    if (index < gunBarrels.size()) KickBack(*gunBarrels[index], barrelRests[index], barrelKickDistance, barrelKickTime);
}

}  // namespace pellowin

/*
 * Runs the rifle as a small state machine, one fixed step at a time: StepCadence opens a burst,
 * has Shoot spend the bullets, then counts down the pause. It lives on the values that ReadStats
 * stores, so those must be read first.
 */
#include "game/run/hero/guns/hero_weapon_ar.h"

#include "engine/scene/scene.h"

namespace pellowin {
namespace {

constexpr std::string_view kReload = "Rifle Reload";
/// The reload ends a little before the next burst.
constexpr Seconds kReloadMargin = 0.2f;

}  // namespace

void HeroWeaponAR::ReadStats() {
    bulletsPerBurst = BulletAmount();
    burstDuration = Stat("BurstDuration");
    burstCooldown = Stat("BurstCooldown");
    // Shares the damage of a whole cycle among its bullets: 10 a second over 2 + 1 seconds with 6
    // bullets gives 5 each.
    assaultRifleDamage = Stat("Damage") * (burstCooldown + burstDuration) / static_cast<float>(bulletsPerBurst);
    projectileSpeed = Stat("BulletSpeed");
    ReloadSpeed = SpeedToFit(ClipLength(kReload) + kReloadMargin, burstCooldown);
}

void HeroWeaponAR::StepCadence() {
    if (!isBursting) {
        StartBurst();
    } else if (bulletsShot >= bulletsPerBurst) {
        cooldownTimer -= Time::kFixedStep;
        // Stays true through the pause as well, so a new burst can only start once the cooldown
        // has run below zero.
        isBursting = cooldownTimer >= 0;
    } else if ((shotTimer -= Time::kFixedStep) <= 0) {
        Shoot();
    }
}

void HeroWeaponAR::StartBurst() {
    // To those who count the hero's shots, a burst is worth two.
    PublishShot();
    PublishShot();
    isBursting = true;
    bulletsShot = 0;
    shotTimer = 0;
    cooldownTimer = burstCooldown;
    PlayOnArms("RIfle Shoot");
    PlaySparkle();
}

void HeroWeaponAR::Shoot() {
    Flash(BusKeys::ShootAR);
    FireBullet(TowardAimPoint(), projectileSpeed, assaultRifleDamage);
    Recoil();
    shotTimer = burstDuration / static_cast<float>(bulletsPerBurst);
    if (++bulletsShot == bulletsPerBurst) PlayOnArms(kReload, ReloadSpeed);
}

}  // namespace pellowin

/*
 * Fires a volley of pellets each time the arms' animation reports a shot. ReadStats hooks
 * FireBlast to that signal and OnOpenFire starts the clip, so no timer is kept here.
 */
#include "game/run/hero/guns/hero_weapon_shotgun.h"

#include "engine/scene/scene.h"
#include "game/run/hero/guns/player_animation_event_listener.h"

namespace pellowin {
namespace {

constexpr std::string_view kShootAndPump = "Shutgun_Shoot_Reload";

}  // namespace

void HeroWeaponShotgun::ReadStats() {
    const Seconds shotgunCooldown = Stat("FireCoolDown");
    bulletsPerShot = BulletAmount();
    // A rate of 50 a second with a cooldown of 0.8 seconds and 8 pellets gives 5 a pellet.
    damage = shotgunCooldown * Stat("Damage") / static_cast<float>(bulletsPerShot);
    projectileSpeedMin = Stat("BulletSpeedMin");
    projectileSpeedMax = Stat("BulletSpeedMax");
    shotSpeed = SpeedToFit(ClipLength(kShootAndPump), shotgunCooldown);
    Arms().OnShotgunFired.Add(this, &HeroWeaponShotgun::FireBlast);
}

void HeroWeaponShotgun::OnOpenFire() {
    PlayOnArms(kShootAndPump, shotSpeed);
}

void HeroWeaponShotgun::FireBlast() {
    // The signal comes from the animation, which may still raise it while the gun is not firing.
    if (!IsFiring()) return;
    PlaySparkle();
    Flash(BusKeys::ShootShotgun);
    PublishShot();
    for (int pellet = 0; pellet < bulletsPerShot; ++pellet) {
        FireBullet(AlongBarrel(), Random().Range(projectileSpeedMin, projectileSpeedMax), damage);
    }
    Recoil();
}

}  // namespace pellowin

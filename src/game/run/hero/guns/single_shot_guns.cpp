/*
 * Fires single bullets on a clock, leaving sound and direction to the derived guns.
 */
#include "game/run/hero/guns/single_shot_guns.h"

#include "engine/scene/scene.h"

namespace pellowin {

void SingleShotGun::ReadStats() {
    pistolCooldown = Stat("FireCoolDown");
    damage = Stat("Damage") * pistolCooldown;
    projectileSpeed = Stat("BulletSpeed");
}

void SingleShotGun::StepCadence() {
    if (Time::Now() < nextFireTime) return;
    // Counted from now, not from the time that was due, so a late shot is never made up for.
    nextFireTime = Time::Now() + pistolCooldown;
    Flash(Sound());
    PublishShot();
    PlayOnArms("Pistol Shoot");
    FireBullet(Direction(), projectileSpeed, damage);
    Recoil();
}

}  // namespace pellowin

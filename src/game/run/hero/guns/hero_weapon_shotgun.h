#pragma once

#include "game/run/hero/guns/hero_gun.h"

namespace pellowin {

/// Fires a fan of pellets along its barrel. The looping clip of the shot and the pump sets its pace: the clip is played
/// so that one round takes "FireCoolDown" seconds, and its event pulls the trigger.
class HeroWeaponShotgun final : public HeroGun {
public:
    HeroWeaponName GetWeaponName() const override { return HeroWeaponName::Shotgun; }

private:
    void ReadStats() override;
    void OnOpenFire() override;

    void FireBlast();

    int bulletsPerShot = 0;
    float damage = 0;
    float projectileSpeedMin = 0;
    float projectileSpeedMax = 0;
    float shotSpeed = 1;
};

}  // namespace pellowin

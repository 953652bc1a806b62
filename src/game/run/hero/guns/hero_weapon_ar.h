#pragma once

#include "game/run/hero/guns/hero_gun.h"

namespace pellowin {

/// The assault rifle: a burst at the aim point, then a reload.
class HeroWeaponAR final : public HeroGun {
public:
    HeroWeaponName GetWeaponName() const override { return HeroWeaponName::AR; }

private:
    void ReadStats() override;
    void StepCadence() override;

    void StartBurst();
    void Shoot();

    int bulletsPerBurst = 0;
    Seconds burstDuration = 0;
    Seconds burstCooldown = 0;
    float assaultRifleDamage = 0;
    float projectileSpeed = 0;
    float ReloadSpeed = 1;

    bool isBursting = false;
    int bulletsShot = 0;
    Seconds shotTimer = 0;
    Seconds cooldownTimer = 0;
};

}  // namespace pellowin

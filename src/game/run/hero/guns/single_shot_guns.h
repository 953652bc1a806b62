#pragma once

#include "game/run/hero/guns/hero_gun.h"

namespace pellowin {

/// A gun that fires one bullet every "FireCoolDown" seconds, the first at once.
class SingleShotGun : public HeroGun {
    virtual BusKey<> Sound() const = 0;
    virtual Vec2 Direction() const = 0;

    void ReadStats() final;
    void StepCadence() final;

    Seconds pistolCooldown = 0;
    float damage = 0;
    float projectileSpeed = 0;
    double nextFireTime = 0;
};

/// Shoots wherever its barrel points.
class HeroWeaponPistol final : public SingleShotGun {
public:
    HeroWeaponName GetWeaponName() const override { return HeroWeaponName::Pistol; }

private:
    BusKey<> Sound() const override { return BusKeys::ShootPistol; }
    Vec2 Direction() const override { return AlongBarrel(); }
};

/// Shoots straight at the aim point.
class HeroWeaponSniper final : public SingleShotGun {
public:
    HeroWeaponName GetWeaponName() const override { return HeroWeaponName::Sniper; }

private:
    BusKey<> Sound() const override { return BusKeys::ShootSniper; }
    Vec2 Direction() const override { return TowardAimPoint(); }
};

}  // namespace pellowin

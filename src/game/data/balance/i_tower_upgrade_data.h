/*
 * Gives read-only access to the balance rows. Tables that exist once come back as references, and
 * rows chosen by an enum name come back as pointers that the caller must check for null. A hero
 * equipment row holds curves rather than a final number, so a caller first fetches the row by the
 * item's name and then asks it for damage, defence or HP with a level and a grade.
 */
#pragma once

#include "game/data/balance/hero_rows.h"
#include "game/data/balance/tower_rows.h"

namespace pellowin {

/// The numbers of the game's economy. A look-up answers null when there is no such row.
class ITowerUpgradeData {
public:
    virtual ~ITowerUpgradeData() = default;

    /// Units a second.
    virtual float TowerSpeed() const = 0;
    virtual const TowerBlockUpgradeData& GetBlockUpgradeData() const = 0;
    virtual const TowerEnergyUpgradeData& GetPowerUpgradeData() const = 0;
    virtual const TowerWeaponUpgradeData* GetWeaponUpgradeData(WeaponName weapon) const = 0;
    virtual const TowerUpgrade& GetTowerUpgradeData() const = 0;
    virtual const WeaponUpgrade* GetWeaponUpgrade(WeaponName weapon) const = 0;
    virtual const EnergyData& GetEnergyData() const = 0;
    virtual const HeroWeaponUpgradeData* GetHeroWeaponUpgradeData(HeroWeaponName weapon) const = 0;
    virtual const HeroGrenadeUpgradeData* GetHeroGrenadeUpgradeData(HeroGrenadeName grenade) const = 0;
    virtual const HeroHeadUpgradeData* GetHeroHeadUpgradeData(HeroHeadName head) const = 0;
    virtual const HeroArmorUpgradeData* GetHeroArmorUpgradeData(HeroArmorName armor) const = 0;
    virtual const HeroSlotUpgradeData& GetHeroSlotUpgradeData() const = 0;
    virtual const HeroBackPackUpgradeData& GetHeroBackPackUpgradeData() const = 0;
};

}  // namespace pellowin

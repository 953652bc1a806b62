/*
 * Holds the balance tables in one asset and serves them through ITowerUpgradeData. Fields fills
 * the private members, and the getters then hand out views of them without copying a table. A
 * single record comes back as a reference and a row from a list as a pointer, since a list may
 * lack the name asked for.
 */
#pragma once

#include "engine/assets/asset.h"
#include "game/data/balance/i_tower_upgrade_data.h"

namespace pellowin {

/// The balance asset.
class TowerUpgradeData final : public Asset, public ITowerUpgradeData {
public:
    // Until it has run, towerSpeed is 0 and the lists are empty, so the lookups find nothing.
    void Fields(FieldList& fields) override;

    float TowerSpeed() const override { return towerSpeed; }
    const TowerBlockUpgradeData& GetBlockUpgradeData() const override { return blockUpgradeData; }
    const TowerEnergyUpgradeData& GetPowerUpgradeData() const override { return towerPowerUpgrade; }
    const TowerWeaponUpgradeData* GetWeaponUpgradeData(WeaponName weapon) const override;
    const TowerUpgrade& GetTowerUpgradeData() const override { return towerUpgradeData; }
    const WeaponUpgrade* GetWeaponUpgrade(WeaponName weapon) const override;
    const EnergyData& GetEnergyData() const override { return energyData; }
    const HeroWeaponUpgradeData* GetHeroWeaponUpgradeData(HeroWeaponName weapon) const override;
    const HeroGrenadeUpgradeData* GetHeroGrenadeUpgradeData(HeroGrenadeName grenade) const override;
    const HeroHeadUpgradeData* GetHeroHeadUpgradeData(HeroHeadName head) const override;
    const HeroArmorUpgradeData* GetHeroArmorUpgradeData(HeroArmorName armor) const override;
    const HeroSlotUpgradeData& GetHeroSlotUpgradeData() const override { return heroSlotUpgradeData; }
    const HeroBackPackUpgradeData& GetHeroBackPackUpgradeData() const override { return heroBackPackUpgrade; }

private:
    float towerSpeed = 0;
    TowerBlockUpgradeData blockUpgradeData;
    std::vector<TowerWeaponUpgradeData> weaponUpgradeData;
    TowerEnergyUpgradeData towerPowerUpgrade;
    EnergyData energyData;
    TowerUpgrade towerUpgradeData;
    // Separate from weaponUpgradeData: these rows price a kind of weapon in gears and chips, those
    // a weapon on a block by curves.
    std::vector<WeaponUpgrade> weaponUpgrades;
    HeroSlotUpgradeData heroSlotUpgradeData;
    std::vector<HeroWeaponUpgradeData> heroWeaponUpgrade;
    std::vector<HeroGrenadeUpgradeData> heroGrenadeUpgrade;
    std::vector<HeroHeadUpgradeData> heroHeadUpgrade;
    std::vector<HeroArmorUpgradeData> heroArmorUpgrade;
    HeroBackPackUpgradeData heroBackPackUpgrade;
};

}  // namespace pellowin

/*
 * Reads the balance asset's tables and looks up rows in them. Fields ties the stored names to the
 * members, and the lookups then search the lists by an item's enum name. A list may have no row
 * for a name; the lookup then gives null, which the caller has to check. The pointers lead into
 * the vectors held here, so they last only while the object lives and its lists are not refilled.
 */
#include "game/data/balance/tower_upgrade_data.h"

#include "core/lists.h"

namespace pellowin {

void TowerUpgradeData::Fields(FieldList& fields) {
    fields.Add("towerSpeed", towerSpeed);
    fields.Add("blockUpgradeData", blockUpgradeData);
    fields.Add("weaponUpgradeData", weaponUpgradeData);
    fields.Add("towerPowerUpgrade", towerPowerUpgrade);
    fields.Add("energyData", energyData);
    fields.Add("towerUpgradeData", towerUpgradeData);
    fields.Add("weaponUpgrades", weaponUpgrades);
    fields.Add("heroSlotUpgradeData", heroSlotUpgradeData);
    fields.Add("heroWeaponUpgrade", heroWeaponUpgrade);
    fields.Add("heroGrenadeUpgrade", heroGrenadeUpgrade);
    fields.Add("heroHeadUpgrade", heroHeadUpgrade);
    fields.Add("heroArmorUpgrade", heroArmorUpgrade);
    fields.Add("heroBackPackUpgrade", heroBackPackUpgrade);
}

// The last argument picks the column that is compared with the name; it differs between lists,
// such as weapon here and weaponName in GetWeaponUpgrade.
const TowerWeaponUpgradeData* TowerUpgradeData::GetWeaponUpgradeData(WeaponName weapon) const {
    return FindRow(weaponUpgradeData, weapon, &TowerWeaponUpgradeData::weapon);
}

const WeaponUpgrade* TowerUpgradeData::GetWeaponUpgrade(WeaponName weapon) const {
    return FindRow(weaponUpgrades, weapon, &WeaponUpgrade::weaponName);
}

const HeroWeaponUpgradeData* TowerUpgradeData::GetHeroWeaponUpgradeData(HeroWeaponName weapon) const {
    return FindRow(heroWeaponUpgrade, weapon, &HeroWeaponUpgradeData::weapon);
}

const HeroGrenadeUpgradeData* TowerUpgradeData::GetHeroGrenadeUpgradeData(HeroGrenadeName grenade) const {
    return FindRow(heroGrenadeUpgrade, grenade, &HeroGrenadeUpgradeData::grenade);
}

const HeroHeadUpgradeData* TowerUpgradeData::GetHeroHeadUpgradeData(HeroHeadName head) const {
    return FindRow(heroHeadUpgrade, head, &HeroHeadUpgradeData::head);
}

const HeroArmorUpgradeData* TowerUpgradeData::GetHeroArmorUpgradeData(HeroArmorName armor) const {
    return FindRow(heroArmorUpgrade, armor, &HeroArmorUpgradeData::armor);
}

}  // namespace pellowin

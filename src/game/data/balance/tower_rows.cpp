/*
 * Binds the balance rows of the tower, its weapons and its energy to their field names. Rows that
 * are looked up by weapon mark that name as required, while the tables that exist once have no
 * such key. Only the energy row checks its values here.
 */
#include "game/data/balance/tower_rows.h"

namespace pellowin {

// `HeroField` is an alias of this type, so a change to these two keys also changes the
// `Parameters` of the hero's equipment rows.
void NamedStat::Fields(FieldList& fields) {
    fields.Add("Name", Name).Required();
    fields.Add("Value", Value).Required();
}

void TowerBlockUpgradeData::Fields(FieldList& fields) {
    fields.Add("HP", HP);
    fields.Add("Defence", Defence);
    fields.Add("InGameUpgradePrice", InGameUpgradePrice);
    fields.Add("StartPerks", StartPerks);
}

void TowerWeaponUpgradeData::Fields(FieldList& fields) {
    fields.Add("weapon", weapon).Required();
    fields.Add("Damage", Damage);
    fields.Add("AbilityDamage", AbilityDamage);
    fields.Add("InGameUpgradePrice", InGameUpgradePrice);
    fields.Add("StaticParameters", StaticParameters);
    fields.Add("StartPerks", StartPerks);
}

void TowerEnergyUpgradeData::Fields(FieldList& fields) {
    fields.Add("GenerateEnergyPerSecound", GenerateEnergyPerSecound);
    fields.Add("UpgradePrice", UpgradePrice);
}

void EnergyData::Fields(FieldList& fields) {
    fields.Add("MaxEnergy", MaxEnergy);
    fields.Add("DurationToEarnEnergy", DurationToEarnEnergy);
}

// Zero is refused as well as negative durations. `MaxEnergy` is not checked, so a bad maximum does
// not throw here.
void EnergyData::Validate() const {
    if (DurationToEarnEnergy <= 0) throw std::invalid_argument("DurationToEarnEnergy must be above 0");
}

void TowerUpgrade::Fields(FieldList& fields) {
    fields.Add("Price", Price);
}

void WeaponUpgrade::Fields(FieldList& fields) {
    fields.Add("weaponName", weaponName).Required();
    fields.Add("weaponChip", weaponChip);
    fields.Add("upgradePrice", upgradePrice);
    fields.Add("upgradeChipPrice", upgradeChipPrice);
    fields.Add("UseChipForUpgradeEveryX", UseChipForUpgradeEveryX);
    fields.Add("DamagePerUpgrade", DamagePerUpgrade);
    fields.Add("AbilityDamagePerUpgrade", AbilityDamagePerUpgrade);
}

}  // namespace pellowin

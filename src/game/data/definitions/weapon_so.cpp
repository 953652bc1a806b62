/*
 * Reads weapon and weapon perk definitions and derives two things from a weapon: its templates at
 * a level and the present cost of its ability. The first depends on the asset alone. The second
 * also depends on the shared PerkCounters, so it can change between calls and a stored copy can go
 * stale.
 */
#include "game/data/definitions/weapon_so.h"

#include "engine/assets/template.h"
#include "game/data/perk_counters.h"
#include "game/data/profiles/tower_block_data.h"

namespace pellowin {

void WeaponEvolotionPrefab::Fields(FieldList& fields) {
    fields.Add("Prefab", Prefab);
    fields.Add("AbilityPrefab", AbilityPrefab);
}

void WeaponSO::Fields(FieldList& fields) {
    fields.Add("playerLevelToUnlock", playerLevelToUnlock);
    fields.Add("weaponName", weaponName).Required();
    fields.Add("weaponType", weaponType);
    fields.Add("chipType", chipType);
    fields.Add("icon", icon);
    fields.Add("chipIcon", chipIcon);
    fields.Add("chipHolderIcon", chipHolderIcon);
    fields.Add("powerUpIcon", powerUpIcon);
    fields.Add("weaponEvolotionPrefabs", weaponEvolotionPrefabs);
    fields.Add("PowerCost", PowerCost);
    fields.Add("PowerCoolDown", PowerCoolDown);
    fields.Add("PowerDuration", PowerDuration);
}

const WeaponEvolotionPrefab& WeaponSO::GetPrefab(int level) const {
    // Without an entry, last would be -1 and no index would be valid.
    if (weaponEvolotionPrefabs.empty()) throw DataError(AssetPath() + " has no weaponEvolotionPrefabs");
    const int last = static_cast<int>(weaponEvolotionPrefabs.size()) - 1;
    // With three entries and six levels to an evolution, levels 0 to 5 give entry 0 and 6 to 11
    // entry 1; level 40 has the quotient 6, which is held to entry 2.
    return weaponEvolotionPrefabs[Clamp(level / TowerWeaponData::kLevelsPerEvolution, 0, last)];
}

int WeaponSO::GetPowerCostByDiscount() const {
    constexpr int kHighestCost = 1000;
    // The discount is added, so it takes a negative sum to lower the cost: 50 with -20 gives 30. A
    // cost of 10 with -15 is raised to 1, so the ability is not free.
    return Clamp(SaturatingAdd(PowerCost, Shared<PerkCounters>().Discount(weaponName)), 1, kHighestCost);
}

void WeaponPerkSO::Fields(FieldList& fields) {
    fields.Add("ID", ID);
    fields.Add("AddAsPerk", AddAsPerk);
    fields.Add("TargetPerkID", TargetPerkID);
    fields.Add("FieldToOverride", FieldToOverride);
    fields.Add("value", value);
    fields.Add("Name", Name);
    fields.Add("Description", Description);
    fields.Add("localizationKey", localizationKey);
    fields.Add("icon", icon);
}

}  // namespace pellowin

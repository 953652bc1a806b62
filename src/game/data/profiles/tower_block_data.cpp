/*
 * Adds a weapon's and a block's own fields to the stats of their base, with the weapon nested
 * inside its block.
 */
#include "game/data/profiles/tower_block_data.h"

namespace pellowin {

void TowerWeaponData::Fields(FieldList& list) {
    TowerFieldCollection::Fields(list);
    list.Add("WeaponName", WeaponName);
    list.Add("Level", Level);
    list.Add("PerkList", PerkList);
}

void TowerBlockData::Fields(FieldList& list) {
    TowerFieldCollection::Fields(list);
    list.Add("Level", Level);
    list.Add("PerkID", PerkID);
    list.Add("WeaponData", WeaponData);
}

}  // namespace pellowin

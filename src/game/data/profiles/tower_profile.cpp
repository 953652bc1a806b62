/*
 * Lists the tower's permanent stats and perks for storage, resets them and records new perks. A
 * reset copies through the same field list, so a member missing from Fields would keep its old
 * value.
 */
#include "game/data/profiles/tower_profile.h"

#include "core/lists.h"

namespace pellowin {

void TowerProfile::Fields(FieldList& fields) {
    fields.Add("runes", runes).Cheat();
    fields.Add("blocks", blocks).Cheat();
    fields.Add("hp", hp).Cheat();
    fields.Add("atk", atk).Cheat();
    fields.Add("def", def).Cheat();
    fields.Add("crit_dmg", crit_dmg).Cheat();
    fields.Add("crit_chance", crit_chance).Cheat();
    fields.Add("chance_to_block_dmg", chance_to_block_dmg).Cheat();
    fields.Add("hero_def", hero_def).Cheat();
    fields.Add("level", level).Cheat();
    fields.Add("unlockedPerks", unlockedPerks).Cheat();
}

void TowerProfile::SetDefault() {
    TowerProfile firstRun;
    ResetTo(firstRun);
}

void TowerProfile::AddPerk(int perkID) {
    // Buying the same perk again leaves the list unchanged.
    AddUnique(unlockedPerks, perkID);
}

}  // namespace pellowin

#pragma once

#include "game/economy/collaborators.h"
#include "game/economy/player_profiles.h"

namespace pellowin {

class TowerPerkSO;
struct ResourcesAddress;
struct TowerWeaponUpgradeData;

/// Computes the stats of the hero, the blocks and their weapons into the structure profile: first what their levels
/// give, then what the evolution perks add.
namespace TowerStats {

using LoadedPerks = std::vector<std::pair<const ResourcesAddress*, TowerPerkSO*>>;

/// Starts from nothing, so that no perk is ever counted twice. Throws when a balance row is missing.
void WriteBaseStats(const PlayerProfiles& profiles, const IResourceManager& resources,
                    const ITowerUpgradeData& balance);
std::vector<int> PerkIdsInUse(const TowerStructureProfile& structure);
void ApplyPerks(TowerStructureProfile& structure, const LoadedPerks& perks);

}  // namespace TowerStats

/// The weapon's row of the balance. Throws when it has none.
const TowerWeaponUpgradeData& WeaponRow(const ITowerUpgradeData& balance, WeaponName weapon);

}  // namespace pellowin

/*
 * Computes combat stats into the structure profile in two passes. WriteBaseStats clears the hero,
 * the blocks and their weapons and writes values from levels and profile bonuses. ApplyPerks then
 * adds the perk changes on top, so it must run after WriteBaseStats and once for each such pass.
 * PerkIdsInUse tells which perks have to be loaded for it.
 */
#include "game/economy/tower/tower_stats.h"

#include <fmt/format.h>

#include "core/lists.h"
#include "game/data/balance/i_tower_upgrade_data.h"
#include "game/data/definitions/tower_perk_so.h"
#include "game/economy/hero/hero_stats.h"
#include "game/frame/resources/resources_address.h"

namespace pellowin {
namespace {

void WriteWeaponStats(TowerWeaponData& weapon, WeaponProfile& weapons, const ITowerUpgradeData& balance) {
    const TowerWeaponUpgradeData& row = WeaponRow(balance, weapon.WeaponName);
    const WeaponUpgrade* menuRow = balance.GetWeaponUpgrade(weapon.WeaponName);
    // The menu row is optional, unlike the row above, whose absence throws. An empty upgrade takes
    // its place, so the sums below need no null check.
    const WeaponUpgrade perMenuLevel = menuRow ? *menuRow : WeaponUpgrade{};
    const WeaponData& menu = *weapons.GetWeapon(weapon.WeaponName);
    // The weapon's menu level and its level on the block add up to one place in the tables: 3 and
    // 2 read the value at 5. The menu upgrade below goes by the menu level alone.
    const int level = SaturatingAdd(menu.Level, weapon.Level);
    // The same attack bonus is passed for both the damage and the ability damage.
    const float bonus = menu.GetValue(WeaponField::AttackDamage);

    weapon.SetValue("Damage", ValueAt(row.Damage, level) + perMenuLevel.GetDamageBaseUpgrade(menu.Level), bonus);
    weapon.SetValue("AbilityDamage",
                    ValueAt(row.AbilityDamage, level) + perMenuLevel.GetAbilityDamageBaseUpgrade(menu.Level), bonus);
    for (const WeaponStaticParameter& parameter : row.StaticParameters)
        weapon.SetValue(parameter.Name, parameter.Value, 0);
}

bool Reaches(PerkTargetScope scope, std::size_t holder, std::size_t target) {
    switch (scope) {
        case PerkTargetScope::Self: return target == holder;
        // Compares by adding, because the positions are unsigned and holder - 1 would wrap at the
        // first block. Holder 2 reaches 1 and 3, and holder 0 reaches only 1.
        case PerkTargetScope::Nearby: return target + 1 == holder || target == holder + 1;
        case PerkTargetScope::All: return true;
        // The Hero scope lands here and reaches no block, since ApplyPerk adds it to the hero
        // directly.
        default: return false;
    }
}

void ApplyPerk(TowerStructureProfile& structure, std::size_t holder, const TowerPerkSO& perk) {
    for (const PerkFieldOwerride& change : perk.perkFieldsToOverride) {
        const auto addTo = [&](TowerFieldCollection& stats) {
            stats.AddToField(change.Parameter, change.value, change.IsMultiplyer);
        };
        if (change.PerkTargetScope == PerkTargetScope::Hero) addTo(structure.HeroData);
        for (std::size_t target = 0; target < structure.Blocks.size(); ++target) {
            if (!Reaches(change.PerkTargetScope, holder, target)) continue;
            TowerBlockData& block = *structure.Blocks[target];
            // The flag chooses between the weapon's own stats and those of the block that carries
            // it.
            if (change.IsWeapon) {
                addTo(block.WeaponData);
            } else {
                addTo(block);
            }
        }
    }
}

}  // namespace

const TowerWeaponUpgradeData& WeaponRow(const ITowerUpgradeData& balance, WeaponName weapon) {
    if (const TowerWeaponUpgradeData* row = balance.GetWeaponUpgradeData(weapon)) return *row;
    throw DataError(fmt::format("Weapon Not Found {}", NameOf(weapon)));
}

void TowerStats::WriteBaseStats(const PlayerProfiles& profiles, const IResourceManager& resources,
                                const ITowerUpgradeData& balance) {
    profiles.structure.HeroData.Clear();
    HeroStats(profiles.hero, resources, balance).WriteTo(profiles.structure.HeroData);

    const TowerBlockUpgradeData& row = balance.GetBlockUpgradeData();
    for (const auto& block : profiles.structure.Blocks) {
        block->Clear();
        block->SetValue("HP", ValueAt(row.HP, block->Level), profiles.tower.HP());
        block->SetValue("Defence", ValueAt(row.Defence, block->Level), profiles.tower.DEF());
        // Cleared before the check for an empty slot, so a block that no longer has a weapon keeps
        // no stats of the old one.
        block->WeaponData.Clear();
        if (block->WeaponData.WeaponName != WeaponName::Empty)
            WriteWeaponStats(block->WeaponData, profiles.weapons, balance);
    }
}

std::vector<int> TowerStats::PerkIdsInUse(const TowerStructureProfile& structure) {
    std::vector<int> ids;
    for (const auto& block : structure.Blocks) {
        // Blocks without a perk put the kNoPerk marker in the list. It is collected like any id
        // and removed once at the end.
        AddUnique(ids, block->PerkID);
        for (const int id : block->WeaponData.PerkList) AddUnique(ids, id);
    }
    std::erase(ids, TowerBlockData::kNoPerk);
    return ids;
}

void TowerStats::ApplyPerks(TowerStructureProfile& structure, const LoadedPerks& perks) {
    // The position in Blocks is what Nearby is measured from. Blocks holding the same perk each
    // apply it from their own place.
    for (std::size_t holder = 0; holder < structure.Blocks.size(); ++holder) {
        const TowerBlockData& block = *structure.Blocks[holder];
        const auto* own = FindRow(perks, block.PerkID, [](const auto& loaded) { return loaded.first->ID; });
        // An id with no loaded perk, such as the marker for none, finds no row and is skipped.
        if (own) ApplyPerk(structure, holder, *own->second);
        // Going through the loaded perks rather than the weapon's list means that an id listed
        // twice on one weapon is not applied once for each listing.
        for (const auto& [entry, perk] : perks) {
            if (Contains(block.WeaponData.PerkList, entry->ID)) ApplyPerk(structure, holder, *perk);
        }
    }
}

}  // namespace pellowin

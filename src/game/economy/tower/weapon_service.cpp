/*
 * Sells weapon levels, and loads weapon assets and the list of level effects. GetNextUpgradePrice
 * decides both price and currency; CanUpgradeWeapon holds it against the gears or chips owned, and
 * UpgradeWeapon goes through both before it charges. Level and perk change in the weapons profile,
 * are saved, and only then announced. Perk entries are matched by weapon name, under which each
 * entry lists the levels that grant it.
 */
#include "game/economy/tower/weapon_service.h"

#include <fmt/format.h>

#include "core/lists.h"
#include "core/stable_sort.h"
#include "game/data/balance/i_tower_upgrade_data.h"
#include "game/data/definitions/weapon_so.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/i_logger.h"
#include "game/frame/resources/i_resource_manager.h"

namespace pellowin {
namespace {

/// The levels at which the weapon gains that entry's perk.
std::vector<int> LevelsOf(const ResourcesAddress& entry, WeaponName weaponName) {
    // An entry without a list for this weapon yields an empty one, so it grants nothing at any
    // level.
    return entry.TryGetIntArray(NameOf(weaponName)).value_or(std::vector<int>{});
}

}  // namespace

WeaponService::WeaponService(IPlayerProfileManager& profileManager, IResourceManager& resources,
                             ITowerUpgradeData& balance, ILogger& logger, IEventBus& eventBus)
    : profiles(profileManager), resources(resources), balance(balance), logger(logger), eventBus(eventBus) {}

void WeaponService::GetWeapon(int blockIndex, Reply<const WeaponSO*> onDone) {
    // The at call throws for an index outside the tower; the error then goes to the logger and
    // onDone is not called.
    logger.Try([&] { GetWeaponData(profiles.structure.Blocks.at(blockIndex)->WeaponData.WeaponName, onDone); });
}

void WeaponService::GetWeaponData(WeaponName name, Reply<const WeaponSO*> onDone,
                                  Reply<const std::exception&> onFailed) {
    try {
        resources.Weapons().LoadFirstOrDefault(this, EntryNamed(NameOf(name)), onDone);
    } catch (const std::exception& exception) {
        logger.LogExeption(exception);
        onFailed(exception);
    }
}

std::optional<WeaponUpgradePrice> WeaponService::GetNextUpgradePrice(WeaponName weaponName) const {
    const WeaponData* weapon = profiles.weapons.GetWeapon(weaponName);
    const WeaponUpgrade* row = balance.GetWeaponUpgrade(weaponName);
    if (!weapon || !row) return std::nullopt;
    // Asks about the level being bought: a weapon at level 4 is priced as level 5.
    const bool isChip = row->IsChipNeedForUpgrade(SaturatingAdd(weapon->Level, 1));
    return WeaponUpgradePrice{isChip ? row->upgradeChipPrice : row->upgradePrice, isChip, row->weaponChip};
}

bool WeaponService::CanUpgradeWeapon(WeaponName weaponName) const {
    const std::optional<WeaponUpgradePrice> next = GetNextUpgradePrice(weaponName);
    if (!next) return false;
    if (!next->isChip) return profiles.weapons.Gears() >= next->price;
    return HasChipCounter(next->chipType) && profiles.weapons.ChipCount(next->chipType) >= next->price;
}

void WeaponService::UpgradeWeapon(WeaponName weaponName, Reply<> onDone) {
    logger.Try([&] {
        const std::optional<WeaponUpgradePrice> next = GetNextUpgradePrice(weaponName);
        // CanUpgradeWeapon would only answer false here, so the missing counter is thrown to reach
        // the log.
        if (next && next->isChip && !HasChipCounter(next->chipType)) {
            throw std::logic_error(fmt::format("Weapon chip is missing: {}.", NameOf(next->chipType)));
        }
        if (!CanUpgradeWeapon(weaponName)) return;
        // Neither the weapon nor next can be empty now: CanUpgradeWeapon is true only if
        // GetNextUpgradePrice found the weapon and its balance row.
        WeaponData& weapon = *profiles.weapons.GetWeapon(weaponName);
        const int level = SaturatingAdd(weapon.Level, 1);
        const WeaponPerkSO* perk = PerkAt(weaponName, level);

        if (next->isChip) {
            profiles.weapons.AddChips(next->chipType, -next->price);
        } else {
            profiles.AddToBalance(CurrencyType::Gear, -next->price);
        }
        weapon.Level = level;
        if (perk) weapon.AddPerk(*perk);
        profiles.weapons.Save(false);

        eventBus.Publish(BusKeys::SetWeaponLevel, NameOf(weaponName), level);
        profiles.weapons.StateHasChanged();
        onDone();
    });
}

/// Null when that level gives none. Throws when it gives one that cannot be loaded, so that nothing is charged for it.
const WeaponPerkSO* WeaponService::PerkAt(WeaponName weaponName, int level) const {
    const auto grantsIt = [=](const ResourcesAddress& entry) { return Contains(LevelsOf(entry, weaponName), level); };
    // Only the first matching entry counts, so a level grants at most one perk.
    const ResourcesAddress* entry = resources.WeaponUpgrade().FirstOrDefault(grantsIt);
    if (!entry) return nullptr;
    if (const WeaponPerkSO* perk = resources.WeaponUpgrade().LoadNow(*entry)) return perk;
    throw UnloadableContent(entry->Address);
}

bool WeaponService::HasChipCounter(ChipType chipType) const {
    return FindRow(profiles.weapons.Chips, chipType, &WeaponChipCounter::ChipType) != nullptr;
}

void WeaponService::GetUpgradeEffectDatas(WeaponName weaponName, Reply<const std::vector<UpgradeEffectData>&> onDone) {
    const auto servesIt = [=](const ResourcesAddress& entry) { return entry.ContainsParameter(NameOf(weaponName)); };
    resources.WeaponUpgrade().LoadWhereDictionary(this, servesIt, [=, this](const auto& perks) {
        const WeaponData* weapon = profiles.weapons.GetWeapon(weaponName);
        // A weapon without a record counts as level 0, so only a perk granted at level 1 is marked
        // as next.
        const int owned = weapon ? weapon->Level : 0;
        std::vector<UpgradeEffectData> rows;
        for (const auto& [entry, perk] : perks) {
            for (const int level : LevelsOf(*entry, weaponName)) {
                // With owned at 4, a row for level 4 starts true, false; level 5 false, true;
                // level 6 false, false. An entry that lists several levels makes a row for each.
                rows.push_back(
                    {owned >= level, owned == level - 1, level, perk->icon, perk->Description, perk->localizationKey});
            }
        }
        StableSort(rows, &UpgradeEffectData::level);
        // The list is local to this callback, so a listener that keeps it must copy it.
        onDone(rows);
    });
}

}  // namespace pellowin

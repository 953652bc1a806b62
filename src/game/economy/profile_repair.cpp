/*
 * Checks the loaded profiles and corrects them in place, one area after another: equipment, the
 * tower with its blocks and offer, the tower's level, perks, and found chests. Most checks ask the
 * catalogue by id or name, while block and chest counts have fixed limits. A bad value gives way
 * to a default, to the nearest permitted value, or is dropped. No step calls SaveAll, so storing
 * the result is up to the caller.
 */
#include "game/economy/profile_repair.h"

#include "core/log.h"
#include "game/data/definitions/hero_item_so.h"
#include "game/data/definitions/weapon_so.h"
#include "game/economy/hero/wear.h"
#include "game/economy/player_profiles.h"
#include "game/frame/resources/i_resource_manager.h"

namespace pellowin {
namespace {

/// Both are well above what can be earned.
constexpr std::size_t kMostBlocks = 12;
constexpr int kMostFoundChests = 100;

template <class... Args>
void Report(fmt::format_string<Args...> what, Args&&... args) {
    Log::Warning("The saved game was repaired: {}.", fmt::format(what, std::forward<Args>(args)...));
}

/// An item that the catalogue lists but cannot load stays where it is: the content is at fault, and the catalogue says
/// so. Repairing the slot would lose the item for good.
void RepairEquipment(HeroProfile& hero, const IResourceManager& resources) {
    using enum HeroSlotNames;
    const IReadonlyResourceSet<HeroItemSO> items = resources.HeroItems();
    for (const HeroSlotNames slot : {HeroWeaponSlot, HeroGrenadeSlot, HeroHeadSlot, HeroArmorSlot}) {
        const int id = hero.GetSlotEquipmentID(slot);
        const ResourcesAddress* entry = items.FirstOrDefault(EntryWithId(id));
        // Looking up the entry and loading it are separate steps, because a missing entry calls
        // for a repair and a failed load does not.
        const HeroItemSO* item = entry ? items.LoadNow(*entry) : nullptr;
        if (entry && !item) continue;
        // An id that exists but belongs to another slot is as wrong as an unknown one, such as a
        // head item in the weapon slot.
        if (!item || item->DesiredSlotName != slot) {
            Report("there is no item {} for {}", id, NameOf(slot));
            // A default-constructed profile supplies the id of the slot's starting item.
            item = items.LoadNow(EntryWithId(HeroProfile().GetSlotEquipmentID(slot)));
        }
        // Runs for sound slots too, which brings the stored kind back in line with the equipped
        // id.
        if (item) Wear(hero, *item);
    }
}

/// Only what the content says: a weapon that the catalogue lists but cannot load may well be built once it can.
bool CannotBeBuilt(WeaponName name, const IResourceManager& resources) {
    const IReadonlyResourceSet<WeaponSO> weapons = resources.Weapons();
    const ResourcesAddress* entry = weapons.FirstOrDefault(EntryNamed(NameOf(name)));
    if (!entry) return true;
    const WeaponSO* weapon = weapons.LoadNow(*entry);
    // A weapon that failed to load is null here and counts as buildable, so it is kept.
    return weapon && weapon->weaponEvolotionPrefabs.empty();
}

void RepairTower(TowerStructureProfile& structure, const IResourceManager& resources) {
    // Trimmed before the blocks are checked, so that nothing is looked up or reported for a block
    // that goes anyway. Of 15 blocks the last 3 are dropped.
    if (structure.Blocks.size() > kMostBlocks) {
        Report("a tower cannot have {} blocks", structure.Blocks.size());
        structure.Blocks.resize(kMostBlocks);
    }
    for (const auto& block : structure.Blocks) {
        const WeaponName weapon = block->WeaponData.WeaponName;
        if (weapon == WeaponName::Empty || !CannotBeBuilt(weapon, resources)) continue;
        Report("a block cannot hold {}", NameOf(weapon));
        // Only the weapon is reset; the block keeps its place in the tower.
        block->WeaponData = {};
    }

    // The offer of a fresh profile gives both the expected size and the replacement.
    const std::vector<WeaponName> firstOffer = TowerStructureProfile().WeaponForThisLevel;
    std::vector<WeaponName>& offer = structure.WeaponForThisLevel;
    const auto cannotBeBuilt = [&](WeaponName weapon) { return CannotBeBuilt(weapon, resources); };
    // One weapon that cannot be built replaces the whole offer, which keeps its size right.
    if (offer.size() != firstOffer.size() || std::ranges::any_of(offer, cannotBeBuilt)) {
        Report("the weapons on offer cannot be bought");
        offer = firstOffer;
    }
}

/// The tower's level counts the rows of the tower screen that were bought, so it lies between none and all of them.
void RepairTowerLevel(TowerProfile& tower, const IResourceManager& resources) {
    // Starting at 0 keeps the range for Clamp valid when the catalogue lists no levels.
    int highest = 0;
    for (const ResourcesAddress* entry : resources.TowerUpgrade().Where(AnyEntry())) {
        for (const int level : entry->TryGetIntArray("Level").value_or(std::vector<int>{})) {
            highest = std::max(highest, level);
        }
    }
    // If the highest listed level is 8, a stored 11 becomes 8 and a stored -2 becomes 0.
    const int level = Clamp(tower.Level(), 0, highest);
    if (level == tower.Level()) return;
    Report("the tower cannot stand at level {}", tower.Level());
    tower.SetLevel(level);
}

// Reports as it tests, so call it once for each stored id, or the log repeats itself.
bool IsUnknownPerk(int id, const IResourceManager& resources) {
    const bool isUnknown = !resources.EvoPerks().FirstOrDefault(EntryWithId(id));
    if (isUnknown) Report("there is no perk {}", id);
    return isUnknown;
}

void DropUnknownPerks(std::vector<int>& ids, const IResourceManager& resources) {
    std::erase_if(ids, [&](int id) { return IsUnknownPerk(id, resources); });
}

/// A perk that a block lost is a choice to be made again.
void RepairPerks(const PlayerProfiles& profiles, const IResourceManager& resources) {
    DropUnknownPerks(profiles.tower.UnlockedPerks(), resources);
    // The weapons are fetched by name, so the enum is walked to reach each one; a null result is
    // skipped.
    for (const EnumEntry& entry : EnumEntries<WeaponName>()) {
        WeaponData* weapon = profiles.weapons.GetWeapon(static_cast<WeaponName>(entry.value));
        if (weapon) DropUnknownPerks(weapon->Perks, resources);
    }
    for (const auto& block : profiles.structure.Blocks) {
        // The test for kNoPerk comes first, so that a block without a choice is not reported as
        // holding an unknown perk.
        if (block->PerkID != TowerBlockData::kNoPerk && IsUnknownPerk(block->PerkID, resources)) {
            block->PerkID = TowerBlockData::kNoPerk;
        }
        DropUnknownPerks(block->WeaponData.PerkList, resources);
    }
}

MidGameChestRecord Repaired(MidGameChestRecord chests) {
    // A count of 100 is kept, while 101 becomes a single chest with its level index unchanged.
    if (chests.count <= kMostFoundChests) return chests;
    Report("no run finds {} chests", chests.count);
    return {1, chests.levelIndex};
}

}  // namespace

void RepairProfiles(IPlayerProfileManager& profileManager, const IResourceManager& resources) {
    const PlayerProfiles profiles(profileManager);
    RepairEquipment(profiles.hero, resources);
    // Comes before RepairPerks, which then deals only with the blocks and weapons that remain.
    RepairTower(profiles.structure, resources);
    RepairTowerLevel(profiles.tower, resources);
    RepairPerks(profiles, resources);
    profiles.record.SetMidGameChest1(Repaired(profiles.record.MidGameChest1()));
    profiles.record.SetMidGameChest2(Repaired(profiles.record.MidGameChest2()));
    profiles.record.SetMidGameChest3(Repaired(profiles.record.MidGameChest3()));
}

}  // namespace pellowin

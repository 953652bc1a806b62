/*
 * Picks the weapons to offer for a level from the designer's table. `Init` fills the map of unlock
 * levels and keeps the level profile. `GetWeapons` then finds the slots for the level and world,
 * gathers the unlocked weapons each slot allows and draws one at random. Until the routine from
 * `Init` has delivered the weapons the map is empty, and so is every offer.
 */
#include "game/frame/resources/select_weapon_for_level_config.h"

#include "core/lists.h"
#include "game/data/definitions/weapon_so.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/level_profile.h"
#include "game/frame/resources/i_resource_manager.h"

namespace pellowin {
namespace {

constexpr std::array CloseRanges{WeaponName::Saw, WeaponName::Shocker, WeaponName::Boomerang};
constexpr std::array MidRanges{WeaponName::FlameThrower, WeaponName::Laser, WeaponName::Freezer};
constexpr std::array LongRanges{WeaponName::MachineGun, WeaponName::Rocket, WeaponName::Plasma};

// A value of zero shares no flag with anything, so a row whose worlds are zero can match only by
// its levels.
template <class Flags>
bool SharesFlag(Flags a, Flags b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

// A slot may combine flags for single weapons with flags for whole ranges, and one hit is enough.
bool IsCandidate(WeaponName weapon, SelectWeaponType slot) {
    if (slot == SelectWeaponType::None) return weapon == WeaponName::Saw;
    if (weapon == WeaponName::Empty) return false;
    // The weapon's number is the position of its bit: number 3 gives 1 << 3, which is 8. The flags
    // for single weapons must keep to the order of `WeaponName`.
    const auto ownFlag = static_cast<SelectWeaponType>(1 << static_cast<int>(weapon));
    return SharesFlag(slot, ownFlag) ||
           (SharesFlag(slot, SelectWeaponType::CloseRange) && Contains(CloseRanges, weapon)) ||
           (SharesFlag(slot, SelectWeaponType::MidRange) && Contains(MidRanges, weapon)) ||
           (SharesFlag(slot, SelectWeaponType::LongRange) && Contains(LongRanges, weapon));
}

}  // namespace

void SelectWeaponRawData::Fields(FieldList& fields) {
    fields.Add("Weapon1", Weapon1);
    fields.Add("Weapon2", Weapon2);
    fields.Add("Weapon3", Weapon3);
}

void SelectWeaponRawForLevelData::Fields(FieldList& fields) {
    fields.Add("SpisificLevels", SpisificLevels);
    fields.Add("SpisificWorlds", SpisificWorlds);
    fields.Add("Weapons", Weapons);
    fields.Add("RerollWeapons", RerollWeapons);
}

void SelectWeaponForLevelConfig::Fields(FieldList& fields) {
    fields.Add("Default", Default);
    fields.Add("selectWeaponRawForLevelDatas", selectWeaponRawForLevelDatas);
}

Routine SelectWeaponForLevelConfig::Init(const IResourceManager& resources, const IPlayerProfileManager& profiles) {
    // `GetCurrentWeapons` uses this pointer unchecked, so `Init` must be called before an offer
    // for the current level is asked for.
    levelProfile = profiles.Get<LevelProfile>();
    return resources.Weapons().ILoadWhere(AnyEntry(), [this](const std::vector<WeaponSO*>& weapons) {
        for (const WeaponSO* weapon : weapons) WeaponUnlockLevels[weapon->weaponName] = weapon->playerLevelToUnlock;
    });
}

std::vector<WeaponName> SelectWeaponForLevelConfig::GetWeapons(int level, WorldType world, bool useReroll) const {
    const SelectWeaponRawData& slots = SlotsFor(level, world, useReroll);
    std::vector<WeaponName> offer;
    // Slots are filled in order and a weapon is offered once. Say two close-range slots come
    // before a `None` slot, and only the saw and the shocker are unlocked. The first two slots
    // take both, the third finds the saw gone, and the offer has two weapons.
    for (const SelectWeaponType slot : {slots.Weapon1, slots.Weapon2, slots.Weapon3}) {
        std::vector<WeaponName> choices;
        for (const auto& [weapon, unlockLevel] : WeaponUnlockLevels) {
            if (unlockLevel <= level && IsCandidate(weapon, slot) && !Contains(offer, weapon))
                choices.push_back(weapon);
        }
        if (!choices.empty()) offer.push_back(choices[Random().Range(0, static_cast<int>(choices.size()))]);
    }
    return offer;
}

std::vector<WeaponName> SelectWeaponForLevelConfig::GetCurrentWeapons(bool useReroll) const {
    return GetWeapons(levelProfile->CurrentLevel(), levelProfile->GetCurrentWorldType(), useReroll);
}

const SelectWeaponRawData& SelectWeaponForLevelConfig::SlotsFor(int level, WorldType world, bool useReroll) const {
    for (const SelectWeaponRawForLevelData& row : selectWeaponRawForLevelDatas) {
        // Either match is enough and the first row wins, so a row for a single level must stand
        // before a row for that level's world.
        if (Contains(row.SpisificLevels, level) || SharesFlag(row.SpisificWorlds, world)) {
            return useReroll ? row.RerollWeapons : row.Weapons;
        }
    }
    // The default has no separate reroll slots, so both kinds of offer draw from the same ones.
    return Default;
}

}  // namespace pellowin

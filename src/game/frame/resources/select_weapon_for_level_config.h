#pragma once

#include <map>

#include "engine/assets/asset.h"
#include "engine/scene/routine.h"
#include "game/data/enums.h"
#include "game/frame/resources/i_select_weapon_for_level_config.h"

namespace pellowin {

class IPlayerProfileManager;
class IResourceManager;
class LevelProfile;

/// What each of the three slots of an offer may hold. `None` means the saw.
struct SelectWeaponRawData {
    SelectWeaponType Weapon1 = SelectWeaponType::None;
    SelectWeaponType Weapon2 = SelectWeaponType::None;
    SelectWeaponType Weapon3 = SelectWeaponType::None;

    void Fields(FieldList& fields);
};

/// The offers of some levels, and of all the levels of some worlds.
struct SelectWeaponRawForLevelData {
    std::vector<int> SpisificLevels;
    WorldType SpisificWorlds = WorldType::None;
    SelectWeaponRawData Weapons;
    SelectWeaponRawData RerollWeapons;

    void Fields(FieldList& fields);
};

/// The designer's table of weapon offers. The first row that matches a level decides, and without one the default.
class SelectWeaponForLevelConfig final : public Asset, public ISelectWeaponForLevelConfig {
public:
    void Fields(FieldList& fields) override;

    /// Learns from the weapons' definitions which there are and when each unlocks.
    Routine Init(const IResourceManager& resources, const IPlayerProfileManager& profiles);

    std::vector<WeaponName> GetWeapons() const override { return GetCurrentWeapons(false); }
    std::vector<WeaponName> GetRerollWeapons() const override { return GetCurrentWeapons(true); }
    /// A slot with nothing left to pick is skipped.
    std::vector<WeaponName> GetWeapons(int level, WorldType world, bool useReroll) const;

private:
    std::vector<WeaponName> GetCurrentWeapons(bool useReroll) const;
    const SelectWeaponRawData& SlotsFor(int level, WorldType world, bool useReroll) const;

    SelectWeaponRawData Default;
    std::vector<SelectWeaponRawForLevelData> selectWeaponRawForLevelDatas;
    std::map<WeaponName, int> WeaponUnlockLevels;
    const LevelProfile* levelProfile = nullptr;
};

}  // namespace pellowin

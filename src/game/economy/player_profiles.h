#pragma once

#include "game/data/profiles/hero_profile.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/level_profile.h"
#include "game/data/profiles/record_profile.h"
#include "game/data/profiles/tower_profile.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/data/profiles/weapon_profile.h"

namespace pellowin {

/// The profiles that the economy works on, fetched once.
struct PlayerProfiles {
    /// Throws when one is missing, which is a mistake of the game's data.
    explicit PlayerProfiles(IPlayerProfileManager& store);

    int BalanceOf(CurrencyType currency) const;
    /// Saturates. Neither saves nor notifies.
    void AddToBalance(CurrencyType currency, int amount) const;
    /// The profile that holds the currency.
    UserProfile& HolderOf(CurrencyType currency) const;

    IPlayerProfileManager& store;
    HeroProfile& hero;
    LevelProfile& level;
    RecordProfile& record;
    TowerProfile& tower;
    TowerStructureProfile& structure;
    WeaponProfile& weapons;
};

}  // namespace pellowin

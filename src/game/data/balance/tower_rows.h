#pragma once

#include "game/data/balance/upgrade_cost.h"

// The rows of the balance asset that concern the tower. Their curves are read at a level.

namespace pellowin {

/// A stat that is the same at every level.
struct NamedStat {
    std::string Name;
    float Value = 0;

    void Fields(FieldList& fields);
};

using WeaponStaticParameter = NamedStat;

struct TowerBlockUpgradeData {
    Curve HP;
    Curve Defence;
    Curve InGameUpgradePrice;
    /// The block perks that need no unlocking.
    std::vector<int> StartPerks;

    void Fields(FieldList& fields);
};

/// A weapon on a block, as the preparation screen upgrades it.
struct TowerWeaponUpgradeData {
    WeaponName weapon{};
    Curve Damage;
    Curve AbilityDamage;
    Curve InGameUpgradePrice;
    std::vector<WeaponStaticParameter> StaticParameters;
    std::vector<int> StartPerks;

    void Fields(FieldList& fields);
};

/// The power generator.
struct TowerEnergyUpgradeData {
    Curve GenerateEnergyPerSecound;
    Curve UpgradePrice;

    void Fields(FieldList& fields);
};

struct EnergyData {
    int MaxEnergy = 0;
    /// Seconds for one energy.
    int DurationToEarnEnergy = 1;

    void Fields(FieldList& fields);
    void Validate() const;
};

struct TowerUpgrade {
    /// Runes for one tower level.
    int Price = 0;

    void Fields(FieldList& fields);
};

/// A kind of weapon, as the weapon screen upgrades it.
struct WeaponUpgrade {
    WeaponName weaponName{};
    ChipType weaponChip{};
    /// In gears.
    int upgradePrice = 0;
    int upgradeChipPrice = 0;
    int UseChipForUpgradeEveryX = 0;
    float DamagePerUpgrade = 0;
    float AbilityDamagePerUpgrade = 0;

    float GetDamageBaseUpgrade(int level) const { return DamagePerUpgrade * static_cast<float>(level); }
    float GetAbilityDamageBaseUpgrade(int level) const { return AbilityDamagePerUpgrade * static_cast<float>(level); }
    bool IsChipNeedForUpgrade(int level) const { return LoopLevel(level, UseChipForUpgradeEveryX) == 0; }
    void Fields(FieldList& fields);
};

}  // namespace pellowin

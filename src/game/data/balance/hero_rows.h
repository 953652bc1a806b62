#pragma once

#include <array>

#include "game/data/balance/tower_rows.h"

// The rows of the balance asset that concern the hero. A level is that of a slot, and a grade that of its item.

namespace pellowin {

using HeroField = NamedStat;

struct HeroSlotUpgradeData {
    UpgradeCost upgradeCost;

    void Fields(FieldList& fields);
};

struct HeroBackPackUpgradeData {
    /// The most gold that comes along into the next level.
    Curve capacity;
    UpgradeCost upgradeCost;

    int GetCapacity(int level) const { return WholeAt(capacity, level); }
    void Fields(FieldList& fields);
};

/// What the rows of the four kinds of equipment share.
struct HeroUpgradeData {
    std::vector<HeroField> Parameters;

    const std::vector<HeroField>& GetParameters() const { return Parameters; }
    void Fields(FieldList& fields);
    /// Stats match ignoring case, so a name may not come twice in any case.
    void Validate() const;
};

struct HeroWeaponUpgradeData : HeroUpgradeData {
    HeroWeaponName weapon{};
    std::array<Curve, 5> damageByGrade;

    /// An unknown grade counts as the first.
    float GetDamage(int level, int grade) const;
    void Fields(FieldList& fields);
};

struct HeroGrenadeUpgradeData : HeroUpgradeData {
    HeroGrenadeName grenade{};
    Curve Damage;

    float GetDamage(int level, int grade) const;
    void Fields(FieldList& fields);
};

struct HeroHeadUpgradeData : HeroUpgradeData {
    HeroHeadName head{};
    Curve Defence;

    float GetDefence(int level, int grade) const;
    void Fields(FieldList& fields);
};

struct HeroArmorUpgradeData : HeroUpgradeData {
    HeroArmorName armor{};
    Curve HP;

    float GetHP(int level, int grade) const;
    void Fields(FieldList& fields);
};

}  // namespace pellowin

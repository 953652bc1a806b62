#pragma once

#include "engine/assets/asset_ref.h"
#include "engine/assets/sprite.h"
#include "game/data/enums.h"

namespace pellowin {

/// The templates of a weapon and its ability at one evolution.
struct WeaponEvolotionPrefab {
    TemplateRef Prefab;
    TemplateRef AbilityPrefab;

    void Fields(FieldList& fields);
};

/// The definition of a tower weapon.
class WeaponSO final : public Asset {
public:
    /// The level id from which it is offered.
    int playerLevelToUnlock = 0;
    WeaponName weaponName{};
    WeaponType weaponType{};
    ChipType chipType{};
    Sprite icon;
    Sprite chipIcon;
    Sprite chipHolderIcon;
    Sprite powerUpIcon;
    /// One for every six weapon levels.
    std::vector<WeaponEvolotionPrefab> weaponEvolotionPrefabs;
    int PowerCost = 0;
    Seconds PowerCoolDown = 0;
    Seconds PowerDuration = 0;

    /// The last evolution serves every level past it. Throws when the weapon has none.
    const WeaponEvolotionPrefab& GetPrefab(int level) const;
    /// What the ability costs with the tower's discount perks.
    int GetPowerCostByDiscount() const;
    void Fields(FieldList& fields) override;
};

/// What a weapon gains at one of its levels on the weapon screen: an evolution perk, or more of a parameter.
class WeaponPerkSO final : public Asset {
public:
    int ID = 0;
    bool AddAsPerk = false;
    int TargetPerkID = 0;
    WeaponField FieldToOverride{};
    float value = 0;
    std::string Name;
    std::string Description;
    std::string localizationKey;
    Sprite icon;

    void Fields(FieldList& fields) override;
};

}  // namespace pellowin

#pragma once

#include "engine/assets/asset_ref.h"
#include "engine/assets/sprite.h"
#include "game/data/enums.h"

namespace pellowin {

struct PerkUISprite {
    EvoPerkIconType PerkIconType{};
    Sprite UISprite;

    void Fields(FieldList& fields);
};

/// What a perk adds to one stat.
struct PerkFieldOwerride {
    pellowin::PerkTargetScope PerkTargetScope{};
    /// Whether the stat is that of the target block's weapon.
    bool IsWeapon = false;
    std::string Parameter;
    bool IsMultiplyer = false;
    float value = 0;

    void Fields(FieldList& fields);
};

/// A perk that a block or a weapon takes when it evolves.
class TowerPerkSO final : public Asset {
public:
    // The badge and its bar on the block in a run.
    Sprite EVIcon;
    Sprite EVBar;
    PerkType controller{};
    Sprite UISprite;
    std::vector<PerkUISprite> UISprites;
    // Text keys.
    std::string Name;
    std::string Description;
    std::vector<PerkFieldOwerride> perkFieldsToOverride;

    /// Its picture for that holder, or else its general one.
    Sprite GetPerkUISprite(EvoPerkIconType iconType) const;
    void Fields(FieldList& fields) override;
};

/// A set of evolution perks.
class TowerPerkRepository final : public Asset {
public:
    std::vector<AssetRef<TowerPerkSO>> TowerPerks;

    void Fields(FieldList& fields) override { fields.Add("TowerPerks", TowerPerks); }
};

/// One thing that a level of the tower screen gives.
class TowerUpgradeSO final : public Asset {
public:
    /// Of a `Perk` upgrade, also the id of the evolution perk that it unlocks.
    int ID = 0;
    TowerProfileField FieldToOverride{};
    float ValueToAdd = 0;
    int TowerLevelToUnlock = 0;
    Sprite Icon;
    std::string levelText;
    std::string valueLableTextKey;
    std::string valueText;

    void Fields(FieldList& fields) override;
};

}  // namespace pellowin

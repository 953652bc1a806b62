#pragma once

#include "engine/assets/asset_ref.h"
#include "engine/assets/sprite.h"
#include "game/data/balance/reward_item_data.h"
#include "game/data/enums.h"

namespace pellowin {

/// A plain item with a name and a picture.
class ItemSO : public Asset {
public:
    int Id = 0;
    std::string Name;
    Sprite Icon;

    void Fields(FieldList& fields) override;
};

/// A piece of the hero's equipment at one grade.
class HeroItemSO : public ItemSO {
public:
    /// The text key of its description.
    std::string Definition;
    /// From 1.
    int Grade = 1;
    TemplateRef Prefab;
    /// For designers: merging follows the catalogue's "NextGradeID".
    int NextGradeItemID = 0;
    HeroSlotNames DesiredSlotName{};
    std::string NameLocalizationKey;

    RewardItemData RewardCell(int count) const { return {true, Grade, Icon, count}; }
    void Fields(FieldList& fields) override;
};

/// A gun for the hero.
class HeroWeaponItemSO final : public HeroItemSO {
public:
    HeroWeaponName WeaponName{};
    TemplateRef BulletPrefab;

    void Fields(FieldList& fields) override;
};

/// A grenade, which the hero throws as her ability.
class HeroGrenadeItemSO final : public HeroItemSO {
public:
    HeroGrenadeName GrenadeName{};

    void Fields(FieldList& fields) override;
};

/// What the hero wears on her head.
class HeroHeadItemSO final : public HeroItemSO {
public:
    HeroHeadName HeadName{};
    Sprite head;

    void Fields(FieldList& fields) override;
};

/// What the hero wears on her body.
class HeroArmorItemSO final : public HeroItemSO {
public:
    HeroArmorName ArmorName{};
    Sprite body;
    Sprite leftArm;
    Sprite LeftFoot;
    Sprite LeftHand;
    Sprite LeftLeg;
    Sprite rightArm;
    Sprite rightFoot;
    Sprite rightHand;
    Sprite rightLeg;

    void Fields(FieldList& fields) override;
};

/// A hero together with a set of items.
class HeroItemRepository final : public Asset {
public:
    TemplateRef Hero;
    std::vector<AssetRef<HeroItemSO>> Items;

    /// The first item stands in for an unknown id. Null when there are no items.
    const HeroItemSO* GetItem(int id) const;
    void Fields(FieldList& fields) override;
};

}  // namespace pellowin

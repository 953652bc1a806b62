#pragma once

#include "game/data/enums.h"
#include "game/data/profiles/user_profile.h"

namespace pellowin {

struct HeroBackpack {
    int Level = 0;

    void Fields(FieldList& fields);
};

/// One place for equipment on the hero. The level belongs to the slot, so it survives a change of item.
struct HeroSlot {
    int Level = 0;
    int itemID = 0;

    void Fields(FieldList& fields);
};

struct HeroWeaponSlot : HeroSlot {
    HeroWeaponName WeaponName = HeroWeaponName::Shotgun;

    void Fields(FieldList& fields);
};

struct HeroGrenadeSlot : HeroSlot {
    HeroGrenadeName GrenadeName = HeroGrenadeName::Grenade;

    void Fields(FieldList& fields);
};

struct HeroHeadSlot : HeroSlot {
    HeroHeadName HeadName = HeroHeadName::Head_Basic_1;

    void Fields(FieldList& fields);
};

struct HeroArmorSlot : HeroSlot {
    HeroArmorName ArmorName = HeroArmorName::Armor_Basic_1;

    void Fields(FieldList& fields);
};

/// The hero's currencies, chest keys, equipment and inventory. Plain writes neither save nor notify.
class HeroProfile final : public UserProfile {
public:
    std::string_view Key() const override { return "HeroProfile"; }
    void Fields(FieldList& fields) override;
    void SetDefault() override;

    int Design() const { return design; }
    void SetDesign(int amount) { design = amount; }
    int Dust() const { return dust; }
    void SetDust(int amount) { dust = amount; }
    int Gems() const { return gems; }
    void SetGems(int amount) { gems = amount; }
    int SilverKey() const { return silverKey; }
    void SetSilverKey(int count) { silverKey = count; }
    int GoldKey() const { return goldKey; }
    void SetGoldKey(int count) { goldKey = count; }
    int LegendaryKey() const { return legendaryKey; }
    void SetLegendaryKey(int count) { legendaryKey = count; }

    HeroBackpack& BackPackSlot() { return backpackSlot; }
    HeroWeaponSlot& WeaponSlot() { return weaponSlot; }
    HeroGrenadeSlot& GrenadeSlot() { return grenadeSlot; }
    HeroHeadSlot& HeadSlot() { return headSlot; }
    HeroArmorSlot& ArmorSlot() { return armorSlot; }

    /// -1 for the backpack.
    int GetSlotEquipmentID(HeroSlotNames slot) const;
    int GetSlotEquipmentLevel(HeroSlotNames slot) const;
    void SetHeroSlotEquipmentID(HeroSlotNames slot, int id);
    /// Saves at once.
    void SetHeroSlotEquipmentLevel(HeroSlotNames slot, int level);

    int GetChestKeyCount(ChestKeyType keyType) const;
    /// False for an amount of 0 or less.
    bool HasChestKeys(ChestKeyType keyType, int amount) const;
    // These two raise the change notice when they change a count.
    void AddChestKeys(ChestKeyType keyType, int amount);
    bool TrySpendChestKeys(ChestKeyType keyType, int amount);

    /// The items that are owned and not equipped.
    std::vector<int> inventoryItemIDs;

private:
    template <class Self>
    static auto* SlotOf(Self& self, HeroSlotNames slot);
    static int HeroProfile::* KeysOf(ChestKeyType keyType);

    int design = 50;
    int dust = 50;
    int gems = 0;
    int silverKey = 0;
    int goldKey = 0;
    int legendaryKey = 0;
    HeroBackpack backpackSlot;
    HeroWeaponSlot weaponSlot{{.itemID = 21}};
    HeroGrenadeSlot grenadeSlot{{.itemID = 57}};
    HeroHeadSlot headSlot{{.itemID = 9}};
    HeroArmorSlot armorSlot{{.itemID = 1}};
};

}  // namespace pellowin

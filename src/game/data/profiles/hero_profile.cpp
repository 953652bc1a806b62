/*
 * Maps the hero's state to named fields and reaches separate members by slot or key type. Slot
 * calls go through SlotOf and key calls through KeysOf; both answer null for a value they don't
 * cover, which the callers turn into -1, 0, false or no change. Of these writes, a slot level is
 * saved at once, a changed key count raises the notice, and an item ID is only set in memory.
 */
#include "game/data/profiles/hero_profile.h"

namespace pellowin {

void HeroBackpack::Fields(FieldList& fields) {
    fields.Add("Level", Level);
}

void HeroSlot::Fields(FieldList& fields) {
    fields.Add("Level", Level);
    fields.Add("itemID", itemID);
}

void HeroWeaponSlot::Fields(FieldList& fields) {
    // HeroSlot's Fields is hidden by this one, not overridden, so without this call Level and
    // itemID would be missing from the weapon slot.
    HeroSlot::Fields(fields);
    fields.Add("WeaponName", WeaponName);
}

void HeroGrenadeSlot::Fields(FieldList& fields) {
    HeroSlot::Fields(fields);
    fields.Add("GrenadeName", GrenadeName);
}

void HeroHeadSlot::Fields(FieldList& fields) {
    HeroSlot::Fields(fields);
    fields.Add("HeadName", HeadName);
}

void HeroArmorSlot::Fields(FieldList& fields) {
    HeroSlot::Fields(fields);
    fields.Add("ArmorName", ArmorName);
}

void HeroProfile::Fields(FieldList& fields) {
    fields.Add("design", design).Cheat();
    fields.Add("dust", dust).Cheat();
    fields.Add("gems", gems).Cheat();
    fields.Add("silverKey", silverKey).Cheat();
    fields.Add("goldKey", goldKey).Cheat();
    fields.Add("legendaryKey", legendaryKey).Cheat();
    fields.Add("backpackSlot", backpackSlot);
    fields.Add("weaponSlot", weaponSlot);
    fields.Add("grenadeSlot", grenadeSlot);
    fields.Add("headSlot", headSlot);
    fields.Add("armorSlot", armorSlot);
    fields.Add("inventoryItemIDs", inventoryItemIDs).Cheat();
}

void HeroProfile::SetDefault() {
    // A new profile carries the header's initialisers, such as 50 dust and item 21 in the weapon
    // slot, so the starting values are written down once.
    HeroProfile firstRun;
    ResetTo(firstRun);
}

/// Null for the backpack, which holds no item.
template <class Self>
auto* HeroProfile::SlotOf(Self& self, HeroSlotNames slot) {
    using Slot = std::conditional_t<std::is_const_v<Self>, const HeroSlot, HeroSlot>;
    Slot* found = nullptr;
    if (slot == HeroSlotNames::HeroWeaponSlot) found = &self.weaponSlot;
    if (slot == HeroSlotNames::HeroGrenadeSlot) found = &self.grenadeSlot;
    if (slot == HeroSlotNames::HeroHeadSlot) found = &self.headSlot;
    if (slot == HeroSlotNames::HeroArmorSlot) found = &self.armorSlot;
    return found;
}

int HeroProfile::GetSlotEquipmentID(HeroSlotNames slot) const {
    const HeroSlot* found = SlotOf(*this, slot);
    return found ? found->itemID : -1;
}

int HeroProfile::GetSlotEquipmentLevel(HeroSlotNames slot) const {
    // The backpack is no HeroSlot and SlotOf gives null for it, so without this line its level
    // would come out as -1.
    if (slot == HeroSlotNames::HeroBackpack) return backpackSlot.Level;
    const HeroSlot* found = SlotOf(*this, slot);
    return found ? found->Level : -1;
}

void HeroProfile::SetHeroSlotEquipmentID(HeroSlotNames slot, int id) {
    if (HeroSlot* found = SlotOf(*this, slot)) found->itemID = id;
}

void HeroProfile::SetHeroSlotEquipmentLevel(HeroSlotNames slot, int level) {
    if (slot == HeroSlotNames::HeroBackpack) backpackSlot.Level = level;
    if (HeroSlot* found = SlotOf(*this, slot)) found->Level = level;
    Save(true);
}

int HeroProfile::* HeroProfile::KeysOf(ChestKeyType keyType) {
    switch (keyType) {
        case ChestKeyType::Silver: return &HeroProfile::silverKey;
        case ChestKeyType::Gold: return &HeroProfile::goldKey;
        case ChestKeyType::Legendary: return &HeroProfile::legendaryKey;
        default: return nullptr;
    }
}

int HeroProfile::GetChestKeyCount(ChestKeyType keyType) const {
    const auto keys = KeysOf(keyType);
    return keys ? this->*keys : 0;
}

bool HeroProfile::HasChestKeys(ChestKeyType keyType, int amount) const {
    // Without the first test an amount of -5 would pass with 0 keys, and spending it would add 5.
    return amount > 0 && GetChestKeyCount(keyType) >= amount;
}

void HeroProfile::AddChestKeys(ChestKeyType keyType, int amount) {
    const auto keys = KeysOf(keyType);
    if (!keys || amount <= 0) return;
    this->*keys = SaturatingAdd(this->*keys, amount);
    StateHasChanged();
}

bool HeroProfile::TrySpendChestKeys(ChestKeyType keyType, int amount) {
    if (!HasChestKeys(keyType, amount)) return false;
    // KeysOf can't be null here: an unknown type counts as 0 keys, which HasChestKeys has just
    // refused. With 3 keys, spending 2 leaves 1, and spending 4 changes nothing.
    this->*KeysOf(keyType) -= amount;
    StateHasChanged();
    return true;
}

}  // namespace pellowin

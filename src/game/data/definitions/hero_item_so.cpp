/*
 * Reads the item definitions and finds an item by its id. The Fields methods form a chain: each
 * equipment class first calls HeroItemSO::Fields, which calls ItemSO::Fields, so shared fields are
 * listed once before the class adds its own. HeroItemRepository gathers the items and serves them
 * through GetItem.
 */
#include "game/data/definitions/hero_item_so.h"

#include "engine/assets/template.h"

namespace pellowin {

void ItemSO::Fields(FieldList& fields) {
    fields.Add("Id", Id).Required();
    fields.Add("Name", Name);
    fields.Add("Icon", Icon);
}

void HeroItemSO::Fields(FieldList& fields) {
    // The class name in the call is needed: a bare Fields would dispatch back to the item's own
    // override and recurse without end.
    ItemSO::Fields(fields);
    fields.Add("Definition", Definition);
    fields.Add("Grade", Grade);
    fields.Add("Prefab", Prefab);
    fields.Add("NextGradeItemID", NextGradeItemID);
    fields.Add("DesiredSlotName", DesiredSlotName).Required();
    fields.Add("NameLocalizationKey", NameLocalizationKey);
}

void HeroWeaponItemSO::Fields(FieldList& fields) {
    HeroItemSO::Fields(fields);
    fields.Add("WeaponName", WeaponName);
    fields.Add("BulletPrefab", BulletPrefab);
}

void HeroGrenadeItemSO::Fields(FieldList& fields) {
    HeroItemSO::Fields(fields);
    fields.Add("GrenadeName", GrenadeName);
}

void HeroHeadItemSO::Fields(FieldList& fields) {
    HeroItemSO::Fields(fields);
    fields.Add("HeadName", HeadName);
    fields.Add("head", head);
}

void HeroArmorItemSO::Fields(FieldList& fields) {
    HeroItemSO::Fields(fields);
    fields.Add("ArmorName", ArmorName);
    fields.Add("body", body);
    fields.Add("leftArm", leftArm);
    fields.Add("LeftFoot", LeftFoot);
    fields.Add("LeftHand", LeftHand);
    fields.Add("LeftLeg", LeftLeg);
    fields.Add("rightArm", rightArm);
    fields.Add("rightFoot", rightFoot);
    fields.Add("rightHand", rightHand);
    fields.Add("rightLeg", rightLeg);
}

void HeroItemRepository::Fields(FieldList& fields) {
    fields.Add("Hero", Hero);
    fields.Add("Items", Items);
}

const HeroItemSO* HeroItemRepository::GetItem(int id) const {
    // A scan in stored order, so the first of two items with the same id wins.
    for (const AssetRef<HeroItemSO>& item : Items) {
        if (item->Id == id) return item.Get();
    }
    // With ids 3 and 7, asking for 9 gives item 3; a caller that must know whether the id exists
    // compares the returned Id.
    return Items.empty() ? nullptr : Items.front().Get();
}

}  // namespace pellowin

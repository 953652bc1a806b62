/*
 * Registers the parts of a tower row and finds its weapon buttons by number.
 */
#include "game/ui/battle/prepare/tower_floor_ui.h"

#include "engine/scene/object.h"

namespace pellowin {

void TowerFloorUI::Fields(FieldList& fields) {
    fields.Add("BuyWeapons", BuyWeapons).Required();
    fields.Add("Visual", Visual).Required();
    fields.Add("BuyWeaponButton1", BuyWeaponButton1).Required();
    fields.Add("BuyWeaponButton2", BuyWeaponButton2).Required();
    fields.Add("BuyWeaponButton3", BuyWeaponButton3).Required();
    fields.Add("BlockUpgradeButton", BlockUpgradeButton).Required();
    fields.Add("WeaponUpgradeButton", WeaponUpgradeButton).Required();
    fields.Add("TowerBlockDragHandler", TowerBlockDragHandler).Required();
}

// Slots count from 0, so slot 2 is BuyWeaponButton3, and at() throws for a number outside 0 to 2.
// The array is temporary, but the reference returned is to the button itself.
BuyWeaponButton& TowerFloorUI::WeaponSlot(int slot) const {
    return *std::array{BuyWeaponButton1, BuyWeaponButton2, BuyWeaponButton3}.at(slot);
}

}  // namespace pellowin

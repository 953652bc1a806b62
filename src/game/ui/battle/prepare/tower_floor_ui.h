#pragma once

#include <array>

#include "game/ui/battle/prepare/tower_block_drag_handler.h"
#include "game/ui/battle/prepare/upgrade_buttons.h"

namespace pellowin {

/// The row of controls beside one block of the tower. The preparation screen wires and fills it.
class TowerFloorUI final : public Component {
public:
    static constexpr int kWeaponSlots = 3;

    void Fields(FieldList& fields) override;
    BuyWeaponButton& WeaponSlot(int slot) const;

    Ref<Object> BuyWeapons;
    /// All of it but the handle.
    Ref<Object> Visual;
    Ref<pellowin::BlockUpgradeButton> BlockUpgradeButton;
    Ref<pellowin::WeaponUpgradeButton> WeaponUpgradeButton;
    Ref<pellowin::TowerBlockDragHandler> TowerBlockDragHandler;

private:
    Ref<BuyWeaponButton> BuyWeaponButton1;
    Ref<BuyWeaponButton> BuyWeaponButton2;
    Ref<BuyWeaponButton> BuyWeaponButton3;
};

}  // namespace pellowin

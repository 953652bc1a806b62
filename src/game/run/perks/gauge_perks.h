#pragma once

#include "game/run/perks/modifier.h"

namespace pellowin {

// The effect of these perks is in the stats already. All that is left to them is to work their block's bar.

class IWeapon;

/// Shield: shows the block's health.
class DefenceModifier final : public Modifier {
    void Step() override { ShowHealth(PerkType::Shield); }
};

/// Throne: the hero's shots fill the bar.
class ThroneModifier final : public Modifier {
    void Begin(TowerStructureProfile&) override;
    void Step() override;

    float valueShot = 0;
};

/// Arsenal: the shots of its block's weapon fill the bar.
class ArsenalModifier final : public Modifier {
    void Begin(TowerStructureProfile&) override;
    void Step() override;

    void OnWeaponShot(const IWeapon& weapon);

    float valueShot = 0;
};

/// Friend: each neighbouring block that still stands fills half the bar.
class FriendModifier final : public Modifier {
    void Step() override;

    void FindNeighbours();

    Ref<Object> blockControllerUp;
    Ref<Object> blockControllerDown;
    bool hasLookedForNeighbours = false;
    Seconds timer = 0;
};

}  // namespace pellowin

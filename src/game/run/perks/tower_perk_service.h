#pragma once

#include "game/contracts/i_tower_perk_service.h"

namespace pellowin {

class IPlayerProfileManager;

/// Gives a block the components of the perks that the player chose for it.
class TowerPerkService final : public ITowerPerkService {
public:
    explicit TowerPerkService(IPlayerProfileManager& profiles) : profiles(profiles) {}

    void SetupBlockPerks(TowerBlockController& towerBlockController, int blockIndex) override;
    /// Every perk of a weapon is a plain stat, so none needs a component.
    void SetupWeaponPerks(IWeapon&, int) override {}

private:
    IPlayerProfileManager& profiles;
};

}  // namespace pellowin

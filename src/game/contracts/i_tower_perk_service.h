#pragma once

namespace pellowin {

class IWeapon;
class TowerBlockController;

/// Turns those stats of a block that name a perk into components that carry the perk out.
class ITowerPerkService {
public:
    virtual ~ITowerPerkService() = default;

    virtual void SetupBlockPerks(TowerBlockController& towerBlockController, int blockIndex) = 0;
    virtual void SetupWeaponPerks(IWeapon& weapon, int blockIndex) = 0;
};

}  // namespace pellowin

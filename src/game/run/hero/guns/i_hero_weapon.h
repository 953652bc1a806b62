#pragma once

#include "game/data/enums.h"

namespace pellowin {

class HeroProfile;
class PlayerAnimationEventListener;
class TowerStructureProfile;
class HeroWeaponItemSO;

/// A gun in the hero's hands. It fires by itself for as long as a run is in progress.
class IHeroWeapon {
public:
    virtual ~IHeroWeapon() = default;

    virtual HeroWeaponName GetWeaponName() const = 0;
    /// Called once, after it has been created.
    virtual void SetData(const HeroWeaponItemSO& heroWeaponItem, const TowerStructureProfile& towerStructureProfile,
                         const HeroProfile& heroProfile, PlayerAnimationEventListener& playerAnimationEvent) = 0;
};

}  // namespace pellowin

#pragma once

#include <string>

#include "game/data/enums.h"

namespace pellowin {

class WeaponProfile;

/// "TEXT_WEAPONSCREEN_SAW" for the saw. With "_DISC" after it, it is the key of the weapon's description.
std::string WeaponNameKey(WeaponName weapon);
/// How many levels have been bought for it; 0 when it has no record.
int MenuLevelOf(WeaponProfile& profile, WeaponName weapon);
/// That level as the player reads it, counted from 1.
std::string WeaponLevelText(int menuLevel);

}  // namespace pellowin

#pragma once

#include <functional>

#include "core/ref.h"
#include "game/data/enums.h"

namespace pellowin {

/// The tabs of the footer.
enum class InfoBadgeType { Shop, Hero, Main, Weapon, Tower };
/// How a tab's badge looks.
enum class BadgeType { Upgrade, Info };
enum class CanBuyWithAdsBadgeType { SoftEnergyAd, SoftGemAd, CommonChestAd };

/// Tells the menu's badges whether to show. A handler is called at once, and again for as long as its owner exists.
class IBadgeService {
public:
    virtual ~IBadgeService() = default;

    virtual void ShouldShowBadge(InfoBadgeType badgeType, Owner owner,
                                 std::function<void(bool, BadgeType)> onChanged) = 0;
    virtual void ShouldShowWeaponBadge(WeaponName weaponName, Owner owner, std::function<void(bool)> onChanged) = 0;
    virtual void ShouldShowCanBuyWithAdsBadge(CanBuyWithAdsBadgeType badgeType, Owner owner,
                                              std::function<void(bool)> onChanged) = 0;
};

}  // namespace pellowin

#pragma once

#include "game/contracts/i_badge_service.h"
#include "game/economy/collaborators.h"
#include "game/economy/player_profiles.h"

namespace pellowin {

/// Works out the badges anew whenever a profile or the availability of ads changes, or time opens or shuts an ad
/// offer. A tab's handlers hear every refresh; those of a weapon or an ad offer only a change.
class BadgeService final : public IBadgeService, public Tracked {
public:
    BadgeService(IPlayerProfileManager& profileManager, IHeroService& heroService, IWeaponService& weaponService,
                 ITowerService& towerService, IProductService& productService, IAdsManager& ads, ITickManager& ticks,
                 ILogger& logger);

    void ShouldShowBadge(InfoBadgeType badgeType, Owner owner, std::function<void(bool, BadgeType)> onChanged) override;
    void ShouldShowWeaponBadge(WeaponName weaponName, Owner owner, std::function<void(bool)> onChanged) override;
    void ShouldShowCanBuyWithAdsBadge(CanBuyWithAdsBadgeType badgeType, Owner owner,
                                      std::function<void(bool)> onChanged) override;

private:
    struct TabBadge {
        bool isVisible = false;
        BadgeType look = BadgeType::Info;
        Signal<bool, BadgeType> onRefreshed;

        void Set(bool visible, BadgeType newLook);
    };

    struct CardBadge {
        bool isVisible = false;
        Signal<bool> onChanged;

        void Listen(Owner owner, const std::function<void(bool)>& handler);
        void Set(bool visible);
    };

    void RefreshShop();
    void RefreshShopIfOutdated();
    void RefreshHero();
    void RefreshWeapon();
    void RefreshTower();
    bool CanBuyWithAds(CanBuyWithAdsBadgeType offer) const;

    PlayerProfiles profiles;
    IHeroService& heroService;
    IWeaponService& weaponService;
    ITowerService& towerService;
    IProductService& productService;
    IAdsManager& ads;
    ILogger& logger;
    /// The main tab's is never set.
    std::map<InfoBadgeType, TabBadge> tabs;
    std::map<WeaponName, CardBadge> weaponCards;
    std::map<CanBuyWithAdsBadgeType, CardBadge> adOffers;
};

}  // namespace pellowin

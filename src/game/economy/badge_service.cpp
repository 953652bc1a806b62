/*
 * Decides which badges to show from the profiles, the services and the ads, and pushes the results
 * to handlers. Signals and a tick each lead to the refresh of one group of badges; a refresh asks
 * the services, then calls Set, which stores the result and notifies. A new handler is answered at
 * once from the stored result, so it need not wait for the next refresh. The constructor calls no
 * refresh itself, and a badge reads as hidden until one has run.
 */
#include "game/economy/badge_service.h"

#include "core/lists.h"
#include "game/contracts/i_ads_manager.h"
#include "game/contracts/i_hero_service.h"
#include "game/contracts/i_product_service.h"
#include "game/contracts/i_tower_service.h"
#include "game/contracts/i_weapon_service.h"
#include "game/frame/events/i_tick_manager.h"
#include "game/frame/i_logger.h"

namespace pellowin {
namespace {

// RefreshShop looks at these offers alone. A new one needs an entry here and a case in
// CanBuyWithAds, or it stays hidden.
constexpr CanBuyWithAdsBadgeType kAdOffers[] = {CanBuyWithAdsBadgeType::SoftEnergyAd, CanBuyWithAdsBadgeType::SoftGemAd,
                                                CanBuyWithAdsBadgeType::CommonChestAd};

}  // namespace

BadgeService::BadgeService(IPlayerProfileManager& profileManager, IHeroService& heroService,
                           IWeaponService& weaponService, ITowerService& towerService, IProductService& productService,
                           IAdsManager& ads, ITickManager& ticks, ILogger& logger)
    : profiles(profileManager),
      heroService(heroService),
      weaponService(weaponService),
      towerService(towerService),
      productService(productService),
      ads(ads),
      logger(logger) {
    // OnChanged and onChanged are two separate signals that differ only in case, so check which
    // one a handler needs.
    profiles.hero.OnChanged.Add(this, &BadgeService::RefreshHero);
    profiles.hero.onChanged.Add(this, &BadgeService::RefreshShop);
    // Gears buy hero slot levels too.
    profiles.weapons.onChanged.Add(this, &BadgeService::RefreshHero);
    profiles.weapons.OnChanged.Add(this, &BadgeService::RefreshWeapon);
    profiles.tower.OnChanged.Add(this, &BadgeService::RefreshTower);
    profiles.record.OnChanged.Add(this, &BadgeService::RefreshShop);
    ads.OnAdAvailabilityChanged.Add(this, [this](std::string_view, bool) { RefreshShop(); });
    ticks.Add(this, [this] { RefreshShopIfOutdated(); }, TickType::UpdatePerSecound);
}

void BadgeService::ShouldShowBadge(InfoBadgeType badgeType, Owner owner,
                                   std::function<void(bool, BadgeType)> onChanged) {
    if (!onChanged) return;
    // Asking for a tab that no refresh has set yet creates it hidden, with the Info look.
    TabBadge& tab = tabs[badgeType];
    tab.onRefreshed.Add(owner, onChanged);
    onChanged(tab.isVisible, tab.look);
}

void BadgeService::ShouldShowWeaponBadge(WeaponName weaponName, Owner owner, std::function<void(bool)> onChanged) {
    weaponCards[weaponName].Listen(owner, onChanged);
}

void BadgeService::ShouldShowCanBuyWithAdsBadge(CanBuyWithAdsBadgeType badgeType, Owner owner,
                                                std::function<void(bool)> onChanged) {
    adOffers[badgeType].Listen(owner, onChanged);
}

void BadgeService::RefreshShop() {
    bool hasAnyOffer = false;
    for (const CanBuyWithAdsBadgeType offer : kAdOffers) {
        bool canBuy = false;
        // Each offer has its own Try and starts as false, so one whose check throws ends up hidden
        // while the others are still worked out.
        logger.Try([&] { canBuy = CanBuyWithAds(offer); });
        adOffers[offer].Set(canBuy);
        hasAnyOffer |= canBuy;
    }
    tabs[InfoBadgeType::Shop].Set(hasAnyOffer, BadgeType::Info);
}

/// No notice tells of a new ad window, nor of trusted time coming or going.
void BadgeService::RefreshShopIfOutdated() {
    // The fresh answer is compared with the stored one first, because RefreshShop notifies the
    // shop tab's handlers even when nothing has changed.
    const auto isOutdated = [this](auto offer) { return adOffers[offer].isVisible != CanBuyWithAds(offer); };
    if (std::ranges::any_of(kAdOffers, isOutdated)) RefreshShop();
}

bool BadgeService::CanBuyWithAds(CanBuyWithAdsBadgeType offer) const {
    if (!ads.HasRewarded()) return false;
    switch (offer) {
        case CanBuyWithAdsBadgeType::SoftEnergyAd: return productService.CanBuyWithAds(ProductIds::kDailyEnergy);
        case CanBuyWithAdsBadgeType::SoftGemAd: return productService.CanBuyWithAds(ProductIds::kDailyGems);
        // The chest is on offer only while today's count is zero: after one chest the badge goes.
        case CanBuyWithAdsBadgeType::CommonChestAd: return profiles.record.GetTodayCommonChestCountAndCleanup() <= 0;
    }
    return false;
}

void BadgeService::RefreshHero() {
    using enum HeroSlotNames;
    constexpr HeroSlotNames kSlots[] = {HeroBackpack, HeroWeaponSlot, HeroGrenadeSlot, HeroHeadSlot, HeroArmorSlot};
    TabBadge& tab = tabs[InfoBadgeType::Hero];
    // An affordable level outranks the rest: if a slot can be upgraded and items can be merged
    // too, the tab gets the Upgrade look and the merge is not even checked.
    if (std::ranges::any_of(kSlots, [this](HeroSlotNames slot) { return heroService.CanUpgradeHeroSlotLevel(slot); })) {
        return tab.Set(true, BadgeType::Upgrade);
    }
    tab.Set(heroService.CanMerge() || heroService.CanEquipBestItems(), BadgeType::Info);
}

void BadgeService::RefreshWeapon() {
    bool hasAnyUpgrade = false;
    for (const EnumEntry& entry : EnumEntries<WeaponName>()) {
        const auto name = static_cast<WeaponName>(entry.value);
        const WeaponData* weapon = profiles.weapons.GetWeapon(name);
        // A weapon that is missing from the profile or not unlocked counts as not upgradable, and
        // the service is not asked about it. Every name still reaches Set, so a card that no
        // longer qualifies is hidden again.
        const bool canUpgrade = weapon && Contains(profiles.weapons.UnlockedWeapons, weapon->WeaponID) &&
                                weaponService.CanUpgradeWeapon(name);
        weaponCards[name].Set(canUpgrade);
        hasAnyUpgrade |= canUpgrade;
    }
    tabs[InfoBadgeType::Weapon].Set(hasAnyUpgrade, BadgeType::Upgrade);
}

void BadgeService::RefreshTower() {
    // Stays false if the check throws, which hides the badge.
    bool canUpgrade = false;
    logger.Try([&] { canUpgrade = towerService.CanUpgradeTower(); });
    tabs[InfoBadgeType::Tower].Set(canUpgrade, BadgeType::Upgrade);
}

void BadgeService::TabBadge::Set(bool visible, BadgeType newLook) {
    isVisible = visible;
    look = newLook;
    onRefreshed.Invoke(isVisible, look);
}

void BadgeService::CardBadge::Listen(Owner owner, const std::function<void(bool)>& handler) {
    if (!handler) return;
    onChanged.Add(owner, handler);
    handler(isVisible);
}

void BadgeService::CardBadge::Set(bool visible) {
    // The new value is stored before the handlers run. Going from false to true notifies them;
    // true to true does not.
    if (std::exchange(isVisible, visible) != visible) onChanged.Invoke(visible);
}

}  // namespace pellowin

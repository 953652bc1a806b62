/*
 * Spends the player's currencies in the menus, a small step per call. BuyLastingUpgrade asks its
 * routines in a fixed order and stops at the first that acts. A routine first checks that there is
 * something to buy or do, then opens its tab if another is showing, and taps the button itself on
 * a later call. Nothing is remembered between calls, as the game's own state tells how far things
 * have come.
 */
#include "playtest/autoplay/lasting_upgrades.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/lists.h"
#include "game/contracts/i_chest_service.h"
#include "game/contracts/i_hero_service.h"
#include "game/contracts/i_weapon_service.h"
#include "game/data/balance/i_tower_upgrade_data.h"
#include "game/data/profiles/hero_profile.h"
#include "game/data/profiles/tower_profile.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/data/profiles/weapon_profile.h"
#include "game/frame/resources/i_resource_manager.h"
#include "game/frame/screens/i_screen_manager.h"
#include "game/ui/menus/tower/tower_upgrade_button.h"
#include "playtest/autoplay/hands.h"

namespace pellowin {
namespace {

constexpr struct {
    std::string_view id;
    std::string_view button;
    // If set, the chest may also be opened without a key. The others wait for one.
    bool isWorthGems = false;
} kChests[] = {
    {ChestIds::kLegendary, "LegendaryChest/BuyButton"},
    {ChestIds::kRare, "RareChest/Buttons/BuyButton", true},
    {ChestIds::kCommon, "CommonChest/Buttons/BuyButton"},
};

/// Taps what opens a popup, and then the popup's button.
bool TapThrough(Hands& hands, std::string_view opener, std::string_view button) {
    if (!hands.TryTapAny({opener})) return false;
    // The button belongs to a popup that needs time to open before it can be found.
    hands.Pause();
    return hands.TryTapAny({button});
}

bool BuyTowerLevel(Hands& hands) {
    const TowerProfile& tower = ProfileOfGame<TowerProfile>();
    const auto isNext = [&](const ResourcesAddress& entry) {
        // At level 4 this looks for an entry that lists 5. An entry without levels matches
        // nothing, and if none matches, there is no further level to buy.
        return Contains(entry.TryGetIntArray("Level").value_or(std::vector<int>{}), tower.Level() + 1);
    };
    if (tower.Runes() < ServiceOfGame<ITowerUpgradeData>().GetTowerUpgradeData().Price) return false;
    if (!ServiceOfGame<IResourceManager>().TowerUpgrade().FirstOrDefault(isNext)) return false;
    if (hands.OpenTab("Tower")) return true;

    for (const auto* row : ServiceOfGame<IScreenManager>().ScreenCanvas().GetAllInChildren<TowerUpgradeButton>()) {
        if (row->State() == ButtonState::Available) return hands.TryTap(&row->GetObject());
    }
    // No row can be bought yet, so this waits and counts as a move, and the next call looks again.
    return hands.Pause();
}

/// Of the weapons that this level offers, which are unlocked for sure.
bool BuyWeaponLevel(Hands& hands) {
    const IWeaponService& weapons = ServiceOfGame<IWeaponService>();
    std::vector<WeaponName> wanted = ProfileOfGame<TowerStructureProfile>().WeaponForThisLevel;
    std::erase_if(wanted, [&](WeaponName weapon) { return !weapons.CanUpgradeWeapon(weapon); });
    // Besides ending the routine, this keeps the search for the minimum below from running on an
    // empty list, which is not allowed.
    if (wanted.empty()) return false;
    if (hands.OpenTab("Weapon")) return true;

    const auto level = [](WeaponName weapon) { return ProfileOfGame<WeaponProfile>().GetWeapon(weapon)->Level; };
    // Among equals the first wins: of levels 3, 1, 1 it takes the second weapon.
    const WeaponName weakest = std::ranges::min(wanted, {}, level);
    return TapThrough(hands, fmt::format("Cards/{}", NameOf(weakest)), "UpgradeButton");
}

bool OpenChest(Hands& hands) {
    const IChestService& chests = ServiceOfGame<IChestService>();
    for (const auto& [id, button, isWorthGems] : kChests) {
        // The table's order is the order of preference, and only the first chest that passes is
        // tried in a call.
        if (!chests.CanOpenChestWithKey(id) && !(isWorthGems && chests.CanOpenChest(id))) continue;
        return hands.OpenTab("Shop") || hands.TryTapAny({button, "GearButton"});
    }
    return false;
}

bool DressHero(Hands& hands) {
    const IHeroService& hero = ServiceOfGame<IHeroService>();
    if (!hero.CanMerge() && !hero.CanEquipBestItems()) return false;
    // When both are possible, merging goes first, and equipping is left to a later call.
    return hands.OpenTab("Hero") || hands.TryTapAny({hero.CanMerge() ? "MergeButton" : "EquipBestButton"});
}

/// It keeps the four slots level with each other, the gun first.
bool BuySlotLevel(Hands& hands) {
    using enum HeroSlotNames;
    const auto level = [](HeroSlotNames slot) { return ProfileOfGame<HeroProfile>().GetSlotEquipmentLevel(slot); };
    const HeroSlotNames lowest =
        std::ranges::min({HeroWeaponSlot, HeroGrenadeSlot, HeroArmorSlot, HeroHeadSlot}, {}, level);
    // Only the lowest slot is considered. With gun 5, grenade 4, armor 4 and head 6 that is the
    // grenade, and if it cannot be raised, no other slot is raised instead.
    if (!ServiceOfGame<IHeroService>().CanUpgradeHeroSlotLevel(lowest)) return false;
    return hands.OpenTab("Hero") || TapThrough(hands, NameOf(lowest), "LevelUpButton");
}

bool BuyBackpackLevel(Hands& hands) {
    if (!ServiceOfGame<IHeroService>().CanUpgradeHeroSlotLevel(HeroSlotNames::HeroBackpack)) return false;
    return hands.OpenTab("Hero") || TapThrough(hands, "BackpackButton", "LevelUpButton");
}

}  // namespace

bool BuyLastingUpgrade(Hands& hands) {
    return BuyTowerLevel(hands) || BuyWeaponLevel(hands) || BuyBackpackLevel(hands) || OpenChest(hands) ||
           DressHero(hands) || BuySlotLevel(hands);
}

}  // namespace pellowin

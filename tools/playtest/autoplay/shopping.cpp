/*
 * Decides what to buy next for the tower and taps it. OffersOfTheWorkshop pairs buttons with
 * prices and sorts them by how dear they feel, and BuildTower takes the first that the gold covers
 * and that can be tapped. A block without a weapon replaces the whole list with a single offer.
 */
#include "playtest/autoplay/shopping.h"

#include <algorithm>

#include "core/stable_sort.h"
#include "game/contracts/i_tower_structure_service.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/frame/screens/i_screen_manager.h"
#include "game/ui/battle/prepare/purchase_buttons.h"
#include "game/ui/battle/prepare/tower_floor_ui.h"
#include "game/ui/battle/prepare/upgrade_buttons.h"
#include "playtest/autoplay/hands.h"

namespace pellowin {
namespace {

/// How much dearer than a weapon's level these feel, gold for gold.
constexpr float kBlockReluctance = 1.3f;
constexpr float kGeneratorReluctance = 2;

struct Offer {
    const Object* button;
    int price;
    float reluctance = 1;

    // Used for the order only. A block's level at 100 gold feels like 130, so a weapon's level at
    // 120 goes before it.
    float FeltPrice() const { return static_cast<float>(price) * reluctance; }
};

/// The favourite, or else the weapon that the tower has least of.
int SlotToBuy(const TowerStructureProfile& tower, const AutoplayPlan& plan) {
    const auto count = [&](WeaponName weapon) -> std::ptrdiff_t {
        // Less than any real count, so an offered favourite always wins. Without one, counts of 2,
        // 0 and 1 give slot 1, and ties go to the weapon offered first.
        if (weapon == plan.favourite) return -1;
        return std::ranges::count(tower.Blocks, weapon, [](const auto& block) { return block->WeaponData.WeaponName; });
    };
    const std::vector<WeaponName>& offered = tower.WeaponForThisLevel;
    return static_cast<int>(std::ranges::min_element(offered, {}, count) - offered.begin());
}

std::vector<Offer> OffersOfTheWorkshop(const AutoplayPlan& plan) {
    const TowerStructureProfile& tower = ProfileOfGame<TowerStructureProfile>();
    const ITowerStructureService& workshop = ServiceOfGame<ITowerStructureService>();
    const auto floors = ServiceOfGame<IScreenManager>().ScreenCanvas().GetAllInChildren<TowerFloorUI>();

    std::vector<Offer> offers{
        {FindActive("BuyBlockButton"), workshop.GetBlockBuyPrice(), 0},
        {FindActive("PowerUpgradeButton"), workshop.GetPowerUpgradePrice(tower.PowerData.Level), kGeneratorReluctance}};
    // The smaller size is the limit, since the rows on screen and the blocks in the profile are
    // indexed together.
    for (std::size_t i = 0; i < std::min(floors.size(), tower.Blocks.size()); ++i) {
        const TowerWeaponData& weapon = tower.Blocks[i]->WeaponData;
        if (weapon.WeaponName == WeaponName::Empty) {
            // A bare block comes before all else, even if that means saving up.
            const int slot = SlotToBuy(tower, plan);
            const int price = workshop.GetWeaponUpgradeData(tower.GetWeaponName(slot), 0).price;
            // As this is the only offer, BuildTower buys nothing while the gold falls short, and
            // so the gold adds up.
            return {{&floors[i]->WeaponSlot(slot).GetObject(), price}};
        }
        if (weapon.Level < TowerWeaponData::kTopLevel) {
            offers.push_back({&floors[i]->WeaponUpgradeButton->GetObject(),
                              workshop.GetWeaponUpgradeData(weapon.WeaponName, weapon.Level + 1).price});
        }
        if (tower.Blocks[i]->Level < TowerBlockData::kTopLevel) {
            offers.push_back({&floors[i]->BlockUpgradeButton->GetObject(),
                              workshop.GetBlockBuyUpgradeData(tower.Blocks[i]->Level + 1).price, kBlockReluctance});
        }
    }
    // Offers that feel equally dear keep the order in which they were added.
    StableSort(offers, &Offer::FeltPrice);
    return offers;
}

}  // namespace

bool BuildTower(Hands& hands, const AutoplayPlan& plan) {
    const int gold = ProfileOfGame<TowerStructureProfile>().Gold();
    // Stops at the first successful tap, so one call buys one thing at most. A missing button
    // makes TryTap fail, and the next offer is tried.
    return std::ranges::any_of(OffersOfTheWorkshop(plan),
                               [&](const Offer& offer) { return offer.price <= gold && hands.TryTap(offer.button); });
}

}  // namespace pellowin

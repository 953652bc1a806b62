/*
 * Checks merging, equipping and upgrading through HeroService, with small catalogues where the
 * exact ids or prices matter. Inventories are set directly in the profile, and a kill before the
 * last checks shows whether the service saved its result by itself.
 */
#include "game/economy/economy_test.h"

namespace pellowin {
namespace {

using HeroEquipment = EconomyTest;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST_F(HeroEquipment, ThreeCopiesMergeUnlessThereIsNoNextGrade) {
    UseData("Resources/HeroItems", R"(
type: ResourcesSet
Addresses:
  - {ID: 21, Address: HeroItems/Guns/Shotgun-1, parameters: {Grade: 1, NextGradeID: 22}}
  - {ID: 22, Address: HeroItems/Guns/Shotgun-2, parameters: {Grade: 2}}
  - {ID: 23, Address: HeroItems/Guns/Shotgun-3, parameters: {Grade: 3, NextGradeID: 99}}
  - {ID: 24, Address: HeroItems/Guns/Shotgun-4, parameters: {Grade: 4, NextGradeID: 21}})");
    std::vector<int>& inventory = game->player.hero.inventoryItemIDs;
    // Each group lacks something else: 21 has two copies, 22 names no next grade, 23 leads to 99,
    // which is not listed, and 24 is of the top grade and points back to grade 1.
    inventory = {21, 21, 22, 22, 22, 23, 23, 23, 24, 24, 24};
    EXPECT_FALSE(game->hero.CanMerge());

    // Seven copies make two merges and leave one over: 7 = 2 * 3 + 1. Both new items share one
    // reward cell. The unlisted 77 stays in the inventory and is reported once, not once per copy.
    inventory.assign(7, 21);
    inventory.insert(inventory.end(), {77, 77, 77});
    RewardCells cells;
    game->hero.MergeItems(Into<const RewardCells&>(cells));
    ASSERT_EQ(cells.size(), 1);
    EXPECT_EQ(cells[0].Grade, 2);
    EXPECT_THAT(logged, testing::Contains("MergeItems failed: Hero item with ID 77 was not found.").Times(1));
    KillAndRestart();
    EXPECT_THAT(game->player.hero.inventoryItemIDs, ElementsAre(21, 77, 77, 77, 22, 22));
}

TEST_F(HeroEquipment, EquipBestSwapsInTheStrongestAndLosesNothing) {
    HeroProfile& hero = game->player.hero;
    const int best = ItemId("Weapon-Sniper-4");
    const int good = ItemId("Weapon-Pistol-2");
    const int sameAsWorn = hero.HeadSlot().itemID;
    hero.inventoryItemIDs = {best, good, sameAsWorn};
    EXPECT_TRUE(game->hero.CanEquipBestItems());

    // Both requests must change nothing: the hero does not own the first item, and the second is
    // no head item. Only the second is reported.
    game->hero.SetHeroItemInSlot(HeroSlotNames::HeroWeaponSlot, ItemId("Weapon-AR-4"));
    game->hero.SetHeroItemInSlot(HeroSlotNames::HeroHeadSlot, best);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("does not go into")));

    game->hero.EquipBestItems();
    EXPECT_EQ(hero.WeaponSlot().itemID, best);
    EXPECT_EQ(hero.WeaponSlot().WeaponName, HeroWeaponName::Sniper);
    EXPECT_THAT(hero.inventoryItemIDs, UnorderedElementsAre(21, good, sameAsWorn));
    EXPECT_FALSE(game->hero.CanEquipBestItems());
}

TEST_F(HeroEquipment, UpgradeToMaxStopsAtAFreeLevelAndSavesTheGearsItTook) {
    UseData("TowerUpgradeData", R"(
type: TowerUpgradeData
heroSlotUpgradeData: &cost {upgradeCost: {costFields: [{currency: Gear, Value: [[3, 10], [4, 0]]}]}}
heroBackPackUpgrade: *cost)");
    // Levels 1 to 3 cost 10 each, which leaves 35 - 30 = 5 gears. Level 4 costs 0, so the loop has
    // to stop at the price and not for want of gears.
    game->player.weapons.SetGears(35);
    int notices = 0;
    game->player.weapons.onChanged.Add(Owner::Forever(), [&] { ++notices; });
    game->hero.UpgradeHeroSlotLevelToMax(HeroSlotNames::HeroArmorSlot);
    EXPECT_GT(notices, 0);

    KillAndRestart();
    EXPECT_EQ(game->player.hero.ArmorSlot().Level, 3);
    EXPECT_EQ(game->player.weapons.Gears(), 5);
}

}  // namespace
}  // namespace pellowin

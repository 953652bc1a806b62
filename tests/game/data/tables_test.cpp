/*
 * Checks the balance tables and definitions that turn levels, grades and perks into numbers. Some
 * tests build rows directly in code, while others load small YAML assets through the same asset
 * lookup that the game uses. The perk counters are shared state, so the discount and gold tests
 * change them step by step, and the order of their calls matters.
 */
#include <fmt/format.h>

#include "game/data/balance/hero_rows.h"
#include "game/data/balance/tower_upgrade_data.h"
#include "game/data/data_types.h"
#include "game/data/definitions/hero_item_so.h"
#include "game/data/definitions/tower_perk_so.h"
#include "game/data/definitions/weapon_so.h"
#include "game/data/perk_counters.h"
#include "support/scene_test.h"

namespace pellowin {
namespace {

using Tables = SceneTest;

// Gems apply where the level's remainder by the cycle is 0, and Dust, whose list is empty, covers
// the other levels. Level 5 in a cycle of 5 costs 150 gems; level 3 costs 4.5 dust, cut to 4. A
// cycle of 0 cannot divide, so the level itself is compared: 5 gives dust and 0 gives gems.
TEST_F(Tables, ACostPicksItsCurrencyByTheCycleAndItsAmountByTheLevel) {
    UpgradeCost cost{.costFields = {{CurrencyType::Dust, Curve({{0, 0}, {10, 15}}), {}},
                                    {CurrencyType::Gems, Curve({{0, 100}, {10, 200}}), {0}}}};
    struct Case {
        int cycle, level;
        CurrencyType currency;
        int value;
    };
    using enum CurrencyType;
    for (const Case& c :
         {Case{5, 5, Gems, 150}, {5, 3, Dust, 4}, {0, 5, Dust, 7}, {0, 0, Gems, 100}, {-1, 3, Gems, 130}}) {
        cost.cycleCount = c.cycle;
        EXPECT_EQ(cost.GetPrice(c.level).currency, c.currency) << c.cycle << ' ' << c.level;
        EXPECT_EQ(cost.GetPrice(c.level).value, c.value) << c.cycle << ' ' << c.level;
    }
}

TEST_F(Tables, AGradeMovesWhereAnItemsCurveIsRead) {
    // On this curve the value equals the position, so each result shows where the curve was read.
    // Head and armor both fit first + 3 * second argument: 1 + 3 = 4 and 2 + 12 = 14.
    const Curve identity({{0, 0}, {100, 100}});
    EXPECT_EQ((HeroGrenadeUpgradeData{.Damage = identity}.GetDamage(1, 1)), 1);
    EXPECT_EQ((HeroHeadUpgradeData{.Defence = identity}.GetDefence(1, 1)), 4);
    EXPECT_EQ((HeroArmorUpgradeData{.HP = identity}.GetHP(2, 4)), 14);

    const HeroWeaponUpgradeData gun{.damageByGrade = {identity, Curve::Constant(50)}};
    EXPECT_EQ(gun.GetDamage(7, 2), 50);
    // Grade 2 picks the second curve, and grades without a curve, such as 0 and 6, fall back to
    // the first.
    EXPECT_EQ(gun.GetDamage(7, 0), 7);
    EXPECT_EQ(gun.GetDamage(7, 6), 7);
}

TEST_F(Tables, AHeroRowNamesEachParameterOnce) {
    AddDataTypes(Types());
    const auto load = [](std::string_view parameters) {
        AddData("Balance", fmt::format("type: TowerUpgradeData\nheroHeadUpgrade:\n  - head: Head_Basic_2\n"
                                       "    Parameters: {}",
                                       parameters));
        return Shared<Assets>().TryLoad<TowerUpgradeData>("Balance");
    };
    EXPECT_EQ(load("[{Name: Damage, Value: 1}, {Name: damage, Value: 2}]"), nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Balance.yaml:3")));

    const TowerUpgradeData* balance = load("[{Name: Damage, Value: 1}, {Name: Range, Value: 2}]");
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->GetHeroHeadUpgradeData(HeroHeadName::Head_Basic_2)->GetParameters().size(), 2u);
}

TEST_F(Tables, RepositoriesLoadTheirEntriesAndTheFirstItemStandsInForAnUnknownOne) {
    AddDataTypes(Types());
    AddData("Stock", R"(
entries:
  Pebble: {type: ItemSO, Id: 3, Name: Pebble}
  Cap: {type: HeroHeadItemSO, Id: 1, DesiredSlotName: HeroHeadSlot}
  Helmet: {extends: Stock/Cap, Id: 2}
  Items: {type: HeroItemRepository, Items: [Stock/Cap, Stock/Helmet]}
  Perks: {type: TowerPerkRepository, TowerPerks: [Perks/Weapons/Power]})");
    EXPECT_EQ(AssetRef<ItemSO>("Stock/Pebble")->Name, "Pebble");
    EXPECT_EQ(AssetRef<TowerPerkRepository>("Stock/Perks")->TowerPerks.at(0)->Name, "TEXT_PERK_POWER");
    const AssetRef<HeroItemRepository> items("Stock/Items");
    EXPECT_EQ(items->GetItem(2)->Id, 2);
    // An unknown Id gives the first item, here Cap with Id 1; only an empty repository gives null.
    EXPECT_EQ(items->GetItem(9)->Id, 1);
    EXPECT_EQ(HeroItemRepository().GetItem(1), nullptr);
}

TEST_F(Tables, DiscountsChangeAnAbilitysCostWithinItsLimits) {
    WeaponSO saw;
    saw.PowerCost = 5;
    PerkCounters& perks = Shared<PerkCounters>();
    perks.AddDiscount(WeaponName::Laser, -1);
    perks.AddDiscount(WeaponName::Saw, -2);
    EXPECT_EQ(saw.GetPowerCostByDiscount(), 3);
    // The discounts add up to -12, which would make the cost -7, but it stops at 1.
    perks.AddDiscount(WeaponName::Saw, -10);
    EXPECT_EQ(saw.GetPowerCostByDiscount(), 1);

    // A perk that outlives the clearing must not leave a surcharge behind.
    perks.ClearDiscounts();
    // Taking -2 away from a cleared total would leave +2 and raise the cost to 7.
    perks.SubtractDiscount(WeaponName::Saw, -2);
    EXPECT_EQ(saw.GetPowerCostByDiscount(), 5);
}

TEST_F(Tables, AGoldPerkCountsOnceAndOnlyWhileItExists) {
    PerkCounters& perks = Shared<PerkCounters>();
    const Tracked lasting;
    perks.SetGoldPerk(&lasting, 0.5f);
    // The same owner replaces its earlier value, so only 0.25 counts. The second owner adds 1
    // until it is destroyed at the end of its block, with no call to remove it.
    perks.SetGoldPerk(&lasting, 0.25f);
    {
        const Tracked destroyed;
        perks.SetGoldPerk(&destroyed, 1);
        EXPECT_EQ(perks.AddGoldMultiplier(), 1.25f);
    }
    EXPECT_EQ(perks.AddGoldMultiplier(), 0.25f);
}

}  // namespace
}  // namespace pellowin

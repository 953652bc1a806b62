/*
 * Drives purchases through the game's services and compares balances, goods, callbacks and logged
 * errors around each call. The player's profiles hold balances and goods and the services change
 * them, so a test sets a balance, calls a service and reads the profile back. After a restart the
 * tests read the profiles anew through `game` and do not use earlier references.
 */
#include "game/economy/economy_test.h"

namespace pellowin {
namespace {

using Purchases = EconomyTest;
using testing::ElementsAre;
using testing::HasSubstr;

// Later checks rely on earlier ones: block 0 gets its weapon before that weapon is levelled, and
// the chip check needs the gear check to have left no gears. Each price is read just before its
// own purchase.
TEST_F(Purchases, EachIsRefusedOneShortOfItsPriceAndTakesExactlyThatPrice) {
    using enum CurrencyType;
    using enum HeroSlotNames;
    PlayerProfiles& player = game->player;
    TowerStructureService& workshop = game->workshop;
    const TowerBlockData& block = GiveBlock();
    WeaponData& saw = *player.weapons.GetWeapon(WeaponName::Saw);
    const WeaponUpgrade& sawRow = *game->balance.GetWeaponUpgrade(WeaponName::Saw);
    const ChestRewardData& chest = *game->chestCatalog.Get(ChestIds::kRare);

    // Sets the balance one below the price, expects a refusal, adds the last unit and expects the
    // same call to succeed. With a price of 10 and a balance of 50 it adds -41, tries at 9, tries
    // again at 10 and ends at 0.
    const auto check = [](const char* name, int price, auto balance, auto add, auto buy, auto goods) {
        SCOPED_TRACE(name);
        const auto before = goods();
        add(price - 1 - balance());
        buy();
        EXPECT_EQ(balance(), price - 1);
        EXPECT_EQ(goods(), before);
        add(1);
        buy();
        EXPECT_EQ(balance(), 0);
        EXPECT_NE(goods(), before);
    };
    const auto checkCost = [&](const char* name, CostValue cost, auto buy, auto goods) {
        check(
            name, cost.value, [&] { return player.BalanceOf(cost.currency); },
            [&](int amount) { player.AddToBalance(cost.currency, amount); }, buy, goods);
    };
    const auto itemCount = [&] { return player.hero.inventoryItemIDs.size(); };
    // Row 0 is the price of placing the weapon on a block, and row 1 that of the first level
    // bought after it.
    const auto weaponPrice = [&](int level) { return workshop.GetWeaponUpgradeData(WeaponName::Saw, level).price; };

    checkCost(
        "block", {Gold, workshop.GetBlockBuyPrice()}, [&] { workshop.AddBlock(); },
        [&] { return player.structure.Blocks.size(); });
    checkCost(
        "block level", {Gold, workshop.GetBlockBuyUpgradeData(1).price}, [&] { workshop.UpgradeBlock(0); },
        [&] { return block.Level; });
    checkCost(
        "weapon", {Gold, weaponPrice(0)}, [&] { workshop.SetBlockWeapon(0, 0); },
        [&] { return block.WeaponData.WeaponName; });
    checkCost(
        "weapon level", {Gold, weaponPrice(1)}, [&] { workshop.UpgradeBlockWeapon(0); },
        [&] { return block.WeaponData.Level; });
    checkCost(
        "generator", {Gold, workshop.GetPowerUpgradePrice(0)}, [&] { workshop.UpgradePowerGenerator(); },
        [&] { return player.structure.PowerData.Rate; });
    checkCost(
        "slot", game->balance.GetHeroSlotUpgradeData().upgradeCost.GetPrice(1),
        [&] { game->hero.UpgradeHeroSlotLevel(HeroHeadSlot); }, [&] { return player.hero.HeadSlot().Level; });
    checkCost(
        "backpack", game->balance.GetHeroBackPackUpgradeData().upgradeCost.GetPrice(1),
        [&] { game->hero.UpgradeHeroSlotLevel(HeroBackpack); }, [&] { return player.hero.BackPackSlot().Level; });
    checkCost("chest", {Gems, chest.gemCost}, [&] { game->chests.TryOpenChest(chest.productId, false); }, itemCount);
    checkCost(
        "ten chests", {Gems, chest.gemOfferCost}, [&] { game->chests.TryOpenMultiple(chest.productId, 10, false); },
        itemCount);
    // Keys have no bundle price: ten chests take ten times the single amount, while the gem
    // purchase above has its own gemOfferCost.
    check(
        "ten chests by key", 10 * chest.requiredKeyAmount, [&] { return player.hero.GoldKey(); },
        [&](int keys) { player.hero.AddChestKeys(ChestKeyType::Gold, keys); },
        [&] { game->chests.TryOpenMultipleWithKey(chest.productId, 10); }, itemCount);
    check(
        "tower level", game->balance.GetTowerUpgradeData().Price, [&] { return player.tower.Runes(); },
        [&](int runes) { player.tower.SetRunes(player.tower.Runes() + runes); }, [&] { game->tower.UpgradeTower(); },
        [&] { return player.tower.Level(); });

    const auto upgradeSaw = [&] { game->weapons.UpgradeWeapon(WeaponName::Saw); };
    checkCost("gear level", {Gear, sawRow.upgradePrice}, upgradeSaw, [&] { return saw.Level; });
    // One below a multiple of UseChipForUpgradeEveryX, the next step is paid in chips: with 5,
    // that is the step from 4 to 5. The gear check ended at a balance of 0, so success here also
    // shows that no gears are asked for.
    saw.Level = sawRow.UseChipForUpgradeEveryX - 1;
    check(
        "chip level", sawRow.upgradeChipPrice, [&] { return player.weapons.ChipCount(sawRow.weaponChip); },
        [&](int chips) { player.weapons.AddChips(sawRow.weaponChip, chips); }, upgradeSaw, [&] { return saw.Level; });
}

TEST_F(Purchases, NothingIsChargedAtALimitOrForABlockThatIsNotThere) {
    TowerStructureProfile& structure = game->player.structure;
    const TowerBlockData& block = GiveBlock(3, WeaponName::Saw, 23);
    GiveBlock();
    structure.SetGold(100'000);
    // These three purchases reach the limits: two blocks become three, block level 3 becomes 4 and
    // weapon level 23 becomes 24. Later calls must change none of these, nor the gold.
    game->workshop.AddBlock();
    game->workshop.UpgradeBlock(0);
    game->workshop.UpgradeBlockWeapon(0);

    const int gold = structure.Gold();
    int answers = 0;
    // These three refusals leave their callbacks uncalled. Index 3 is one past the last of the
    // three blocks, and only that call logs an error.
    game->workshop.AddBlock(Counting(answers));
    game->workshop.UpgradeBlockWeapon(0, Counting(answers));
    game->workshop.SetBlockWeapon(3, 0, Counting(answers));
    EXPECT_EQ(answers, 0);
    // Unlike the weapon upgrade, a block already at its top level still answers its caller.
    game->workshop.UpgradeBlock(0, Counting(answers));
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(structure.Gold(), gold);
    EXPECT_EQ(structure.Blocks.size(), 3);
    EXPECT_EQ(block.Level, 4);
    EXPECT_EQ(block.WeaponData.Level, 24);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no block 3")));

    // The top tower level is the greatest number in all the Level arrays: {1, 2} and {3} would
    // give 3. An entry without Level makes value() throw, and std::ranges::max needs each array to
    // be non-empty.
    int topLevel = 0;
    for (const ResourcesAddress* entry : game->resources.TowerUpgrade().Where(AnyEntry())) {
        topLevel = std::max(topLevel, std::ranges::max(entry->TryGetIntArray("Level").value()));
    }
    TowerProfile& tower = game->player.tower;
    const int price = game->balance.GetTowerUpgradeData().Price;
    tower.SetLevel(topLevel - 1);
    // The first pass buys the last level and ends with 0 runes; the second starts at the top with
    // the full price and keeps it. Both answer, which takes the count from 1 to 3.
    for (const int runes : {0, price}) {
        tower.SetRunes(price);
        game->tower.UpgradeTower(Counting(answers));
        EXPECT_EQ(tower.Runes(), runes);
        EXPECT_EQ(tower.Level(), topLevel);
    }
    EXPECT_EQ(answers, 3);
}

// Block level 3 to 4 and weapon level 5 to 6 are steps that bring a perk choice. The gold is taken
// at the upgrade, the callback is held back while the choice is open, and the choice outlives a
// restart.
TEST_F(Purchases, APerkThatWasPaidForIsOfferedUntilItIsChosen) {
    GiveBlock(3);
    GiveBlock(0, WeaponName::Laser, 5);
    game->player.structure.SetGold(100'000);
    int answers = 0;
    game->workshop.UpgradeBlock(0, Counting(answers));
    EXPECT_EQ(game->screens.popup, "SelectBlockPerkPopup");
    game->workshop.UpgradeBlockWeapon(1, Counting(answers));
    EXPECT_EQ(answers, 0);
    const int gold = game->player.structure.Gold();

    KillAndRestart();
    const auto offered = [&] {
        // Closing first ensures that the name returned comes from a choice that is still pending,
        // not from the previous offer.
        game->screens.CloseCurrentPopup();
        game->workshop.OfferPendingPerkChoice();
        return game->screens.popup;
    };
    EXPECT_EQ(offered(), "SelectBlockPerkPopup");
    game->workshop.SetBlockPerk(0, 1);
    EXPECT_EQ(offered(), "SelectWeaponPerkPopup");
    EXPECT_EQ(ParameterAt<int>(game->screens.parameters, 0), 1);
    EXPECT_EQ(ParameterAt<WeaponName>(game->screens.parameters, 1), WeaponName::Laser);
    game->workshop.AddWeaponPerk(1, 101);
    EXPECT_EQ(offered(), "");
    EXPECT_EQ(game->player.structure.Blocks[1]->WeaponData.Level, 6);
    EXPECT_EQ(game->player.structure.Gold(), gold);
}

// The catalogue reports each once: nothing else does, nothing is paid for it, and what was bought stays bought.
TEST_F(Purchases, WhatTheContentCannotLoadIsNeitherChargedNorLost) {
    UseData("WeaponUpgrades", "entries: {}");
    UseData("HeroItems/Guns", "entries: {}");
    // Gift names an item whose entry was just removed with the guns. The chest is still sold,
    // because the item can be kept by its id.
    UseData("IAP/ChestCatalog", R"(
type: ChestCatalog
products:
  - {productId: Gift, gemCost: 4, SpecificHeroItemNames: [Weapon-AR-2], rewards: [{rewardType: Dust, chance: 1}]})");
    WeaponData& saw = *game->player.weapons.GetWeapon(WeaponName::Saw);
    saw.Level = 2;
    game->player.weapons.SetGears(1000);
    game->player.weapons.AddChips(ChipType::SawChips, 1000);
    game->player.hero.SetGems(10);
    for (int time = 0; time < 2; ++time) {
        game->weapons.UpgradeWeapon(WeaponName::Saw);
        game->chests.TryOpenChest("Gift", false);
    }
    EXPECT_EQ(saw.Level, 2);
    EXPECT_EQ(game->player.weapons.Gears(), 1000);
    EXPECT_EQ(game->player.weapons.ChipCount(ChipType::SawChips), 1000);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'WeaponUpgrades/Damage', which cannot be loaded"),
                                          HasSubstr("'HeroItems/Guns/AR-2', which cannot be loaded")));

    KillAndRestart();
    // Two chests at 4 gems take 8 of the 10, and each leaves its own copy of the item.
    EXPECT_EQ(game->player.hero.Gems(), 2);
    EXPECT_THAT(game->player.hero.inventoryItemIDs, ElementsAre(ItemId("Weapon-AR-2"), ItemId("Weapon-AR-2")));
}

TEST_F(Purchases, TheTowerRowsShowThePriceThatIsCharged) {
    UseData("TowerUpgradeData",
            "{type: TowerUpgradeData, towerUpgradeData: {Price: 25}, heroSlotUpgradeData: &cost {upgradeCost: "
            "{costFields: [{currency: Dust, Value: 1}]}}, heroBackPackUpgrade: *cost}");
    // The upgrade takes 25 of 49 runes and leaves 24, one short of the next step, which is why the
    // second row shows Disable.
    game->player.tower.SetRunes(25 + 24);
    game->tower.UpgradeTower();
    std::vector<TowerUpgradeItemData> rows;
    game->tower.GetTowerUpgradeItemDatas(Into<const std::vector<TowerUpgradeItemData>&>(rows));
    RunFrames(2);
    ASSERT_GE(rows.size(), 3);
    EXPECT_EQ(rows[1].price, 25);
    EXPECT_THAT((std::vector{rows[0].buttonState, rows[1].buttonState, rows[2].buttonState}),
                ElementsAre(ButtonState::Bought, ButtonState::Disable, ButtonState::Locked));
}

TEST_F(Purchases, AWeaponGainsTheEffectsThatItsCardsPromise) {
    // Damage lists two levels for the saw and so yields two cards. Cards are ordered by level
    // across addresses, 1, 2, 4, and the Laser entry adds none.
    UseData("Resources/WeaponUpgrade", R"(
type: ResourcesSet
Addresses:
  - {Name: Damage, ID: 1, Address: WeaponUpgrades/Damage, parameters: {Saw: "4,1", Laser: 2}}
  - {Name: Encore, ID: 2, Address: WeaponUpgrades/Encore, parameters: {Saw: 2}})");
    game->player.weapons.SetGears(1000);
    game->weapons.UpgradeWeapon(WeaponName::Saw);
    std::vector<UpgradeEffectData> cards;
    game->weapons.GetUpgradeEffectDatas(WeaponName::Saw, Into<const std::vector<UpgradeEffectData>&>(cards));
    RunFrames(2);
    const auto card = [](bool isEnabled, bool isAvailable, int level) {
        return testing::FieldsAre(isEnabled, isAvailable, level, testing::_, testing::_, testing::_);
    };
    EXPECT_THAT(cards, ElementsAre(card(true, false, 1), card(false, true, 2), card(false, false, 4)));
    EXPECT_GT(game->player.weapons.GetWeapon(WeaponName::Saw)->GetValue(WeaponField::AttackDamage), 0);

    // The next upgrade reaches level 2, where Encore is listed for the saw, so exactly one perk is
    // added.
    const std::size_t perks = game->workshop.GetUnlockedWeaponPerks(WeaponName::Saw).size();
    game->weapons.UpgradeWeapon(WeaponName::Saw);
    EXPECT_EQ(game->workshop.GetUnlockedWeaponPerks(WeaponName::Saw).size(), perks + 1);
}

}  // namespace
}  // namespace pellowin

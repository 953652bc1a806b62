/*
 * Walks at random through the services of the economy and compares one sum after each step. The
 * sum holds the balances plus the prices of the levels, blocks and items owned, so a fair purchase
 * only moves value from one part to another. Trade goes through the services, and a restart then
 * reads back what they saved. Earn is the step that may change the sum, so the test measures again
 * after it. The Add functions have to count at the prices that the services charge, or a fair
 * trade would look like a loss.
 */
#include "game/economy/economy_test.h"

namespace pellowin {
namespace {

/// What the player has of each currency, counting everything they own at the price that it costs.
using Worth = std::map<std::string, std::int64_t>;

/// Trades at random, and is killed in between. No trade changes the player's worth, so a payment without its goods,
/// or goods without their payment, shows as a difference: in memory, or in what a kill leaves on the disk.
class Conservation : public EconomyTest {
protected:
    static constexpr int kChestPrice = 10;

    Conservation() {
        // Whatever it draws, this chest holds one item of the first grade and one rune.
        UseData("IAP/ChestCatalog", R"(
type: ChestCatalog
products:
  - {productId: Fair, gemCost: 10, requiredKeyType: Silver, SpecificRewards: [{Type: Runes, Amount: 1}],
     rewards: [{rewardType: Common, chance: 1, pityLimit: 3}]})");
    }

    // AddBalances has to run first: it assigns the balances that the others add to, and its check
    // for debts must see them bare. The total for Runes may fall below zero later, as AddHero
    // subtracts from it.
    Worth CurrentWorth() const {
        Worth worth;
        AddBalances(worth);
        AddTower(worth);
        AddWeapons(worth);
        AddHero(worth);
        return worth;
    }

    void Earn() {
        PlayerProfiles& player = game->player;
        for (const EnumEntry& currency : EnumEntries<CurrencyType>())
            player.AddToBalance(CurrencyType(currency.value), rng.Range(0, 40));
        player.AddToBalance(CurrencyType::Gold, rng.Range(0, 1500));
        player.weapons.AddRandomChip(rng.Range(0, 9));
        player.hero.AddChestKeys(ChestKeyType::Silver, 1);
        player.tower.SetRunes(player.tower.Runes() + 1);
        if (rng.Range(0, 20) == 0) player.structure.Blocks.clear();
        // The changes above go straight into the profiles, past the services that trade. Without
        // this save, a kill in the same step could bring back the old balances and look like a
        // loss.
        game->store.SaveAll();
    }

    void Trade() {
        const TowerBlockList& blocks = game->player.structure.Blocks;
        const int block = rng.Range(0, static_cast<int>(blocks.size()));
        const auto slot = HeroSlotNames(rng.Range(1, 5));
        // With no blocks the draw starts at 3, which leaves out the cases that index the list.
        switch (rng.Range(blocks.empty() ? 3 : 0, 14)) {
            case 0: return game->workshop.UpgradeBlock(block);
            case 1:
            case 2:
                if (blocks[block]->WeaponData.WeaponName != WeaponName::Empty)
                    return game->workshop.UpgradeBlockWeapon(block);
                return game->workshop.SetBlockWeapon(block, rng.Range(0, 3));
            case 3: return game->workshop.AddBlock();
            case 4: return game->workshop.UpgradePowerGenerator();
            case 5: return game->weapons.UpgradeWeapon(WeaponName(rng.Range(0, 10)));
            case 6: return game->tower.UpgradeTower();
            case 7: return game->hero.UpgradeHeroSlotLevel(slot);
            case 8: return game->hero.UpgradeHeroSlotLevel(HeroSlotNames::HeroBackpack);
            case 9: return game->hero.UpgradeHeroSlotLevelToMax(slot);
            case 10: return game->hero.MergeItems();
            case 11: return game->hero.EquipBestItems();
            case 12: return game->chests.TryOpenChest("Fair", false);
            default: return game->chests.TryOpenChestWithKey("Fair");
        }
    }

    Rng rng{2026};

private:
    void AddBalances(Worth& worth) const {
        const PlayerProfiles& player = game->player;
        for (const EnumEntry& currency : EnumEntries<CurrencyType>())
            worth[std::string(currency.name)] = player.BalanceOf(CurrencyType(currency.value));
        for (const WeaponChipCounter& chips : player.weapons.Chips) worth["Chips"] += chips.Count;
        worth["Runes"] = player.tower.Runes();
        for (const auto& [name, balance] : worth) EXPECT_GE(balance, 0) << name;
        EXPECT_GE(player.hero.SilverKey(), 0);
        // A silver key opens the chest in place of 10 gems, so two keys count as 20. They are
        // added after the check above, or they could hide a negative balance of gems.
        worth["Gems"] += kChestPrice * player.hero.SilverKey();
    }

    void AddTower(Worth& worth) const {
        // Adds the price of each level from first to last, both included. A block and its weapon
        // are paid for from level 0, so a block at level 2 counts the prices of 0, 1 and 2. The
        // power generator is counted from level 1.
        const auto addLevels = [&](const Curve& price, int first, int last) {
            for (int level = first; level <= last; ++level) worth["Gold"] += WholeAt(price, level);
        };
        for (const auto& block : game->player.structure.Blocks) {
            addLevels(game->balance.GetBlockUpgradeData().InGameUpgradePrice, 0, block->Level);
            const auto* weapon = game->balance.GetWeaponUpgradeData(block->WeaponData.WeaponName);
            if (weapon) addLevels(weapon->InGameUpgradePrice, 0, block->WeaponData.Level);
        }
        addLevels(game->balance.GetPowerUpgradeData().UpgradePrice, 1, game->player.structure.PowerData.Level);
        worth["Runes"] += game->player.tower.Level() * game->balance.GetTowerUpgradeData().Price;
    }

    void AddWeapons(Worth& worth) const {
        for (const EnumEntry& name : EnumEntries<WeaponName>()) {
            const WeaponUpgrade* row = game->balance.GetWeaponUpgrade(WeaponName(name.value));
            for (int level = 1; row && level <= game->player.weapons.GetWeapon(row->weaponName)->Level; ++level) {
                // Levels divisible by the row's interval cost chips, the others gear: with an
                // interval of 5, level 10 takes chips and level 11 gear. The interval must not be
                // 0.
                const bool isChip = level % row->UseChipForUpgradeEveryX == 0;
                worth[isChip ? "Chips" : "Gear"] += isChip ? row->upgradeChipPrice : row->upgradePrice;
            }
        }
    }

    void AddHero(Worth& worth) const {
        HeroProfile& hero = game->player.hero;
        // A copy, to which the worn items are added below. Equipping moves an item between the
        // inventory and a slot, so the sum must take in both.
        std::vector<int> items = hero.inventoryItemIDs;
        for (const EnumEntry& name : EnumEntries<HeroSlotNames>()) {
            const auto slot = HeroSlotNames(name.value);
            const bool isBackpack = slot == HeroSlotNames::HeroBackpack;
            const UpgradeCost& cost = isBackpack ? game->balance.GetHeroBackPackUpgradeData().upgradeCost
                                                 : game->balance.GetHeroSlotUpgradeData().upgradeCost;
            for (int level = 1; level <= hero.GetSlotEquipmentLevel(slot); ++level) {
                worth[std::string(NameOf(cost.GetPrice(level).currency))] += cost.GetPrice(level).value;
            }
            if (!isBackpack) items.push_back(hero.GetSlotEquipmentID(slot));
        }
        for (const int id : items) {
            // Three items merge into one of the next grade, so an item of grade 3 stands for 9
            // chests. That is 90 gems, less the 9 runes that came out of the same chests.
            const int chests =
                RoundToInt(std::pow(3, game->resources.HeroItems().Where(EntryWithId(id)).at(0)->GetInt("Grade") - 1));
            worth["Gems"] += kChestPrice * chests;
            worth["Runes"] -= chests;
        }
    }
};

TEST_F(Conservation, NoTradeOrKillCreatesOrDestroysAnything) {
    Worth worth = CurrentWorth();
    for (int step = 0; step < 2500; ++step) {
        if (rng.Range(0, 25) == 0) {
            Earn();
            worth = CurrentWorth();
        }
        Trade();
        // The kill comes between the trade and the comparison, so a trade that was not saved whole
        // fails at its own step.
        if (rng.Range(0, 30) == 0) KillAndRestart();
        ASSERT_EQ(CurrentWorth(), worth) << "at step " << step;
    }

    // The trades went far enough to mean something.
    EXPECT_GT(game->player.tower.Level(), 10);
    EXPECT_GT(game->player.weapons.GetWeapon(WeaponName::Saw)->Level, 3);
    EXPECT_NE(game->player.hero.WeaponSlot().itemID, 21);
}

}  // namespace
}  // namespace pellowin

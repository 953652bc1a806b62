/*
 * Walks the catalogues of the game's data and checks that a definition agrees with its catalogue
 * entry, with the definitions it points to and with what the services make of it. Prices are
 * checked over whole ranges of levels. Two of the tests also act as a player would, buying tower
 * levels and opening chests, and then look at the profile.
 */
#include "game/data/definitions/hero_item_so.h"
#include "game/data/definitions/tower_perk_so.h"
#include "game/data/definitions/weapon_so.h"
#include "game/economy/economy_fixture.h"

// The rules that the shipped data must keep beyond loading.

namespace pellowin {
namespace {

class EconomyData : public EconomyFixture {
protected:
    // Pairs the entries with their loaded definitions. The sizes are compared because the loops
    // over the result would otherwise pass over an entry whose definition did not load.
    template <class T>
    static auto LoadAll(const IReadonlyResourceSet<T>& set) {
        const auto loaded = set.LoadAllNow(AnyEntry());
        EXPECT_EQ(loaded.size(), set.Where(AnyEntry()).size());
        return loaded;
    }
    bool IsPerk(int id) const { return game->resources.EvoPerks().LoadNow(EntryWithId(id)) != nullptr; }
    void ExpectPerkPool(const std::vector<int>& pool) const {
        EXPECT_GE(pool.size(), 2);
        for (const int id : pool) EXPECT_TRUE(IsPerk(id)) << id;
    }
    // Both ends are included, and the check is on the whole amount: a curve that yields 0 at one
    // level would give that level away.
    static void ExpectPrices(const Curve& price, int first, int last) {
        for (int level = first; level <= last; ++level) EXPECT_GT(WholeAt(price, level), 0) << level;
    }
};

TEST_F(EconomyData, EachHeroItemAgreesWithItsEntryAndMergesIntoItsNextGrade) {
    const std::array labels{"Common", "Great", "Excellent", "Rare"};
    const auto items = game->resources.HeroItems();
    for (const auto& [entry, item] : LoadAll(items)) {
        SCOPED_TRACE(entry->Name);
        // Compares the full list of matches, so a second entry with the same id fails here too.
        EXPECT_EQ(items.Where(EntryWithId(item->Id)), std::vector{entry});
        EXPECT_EQ(item->Name, entry->Name);
        EXPECT_EQ(item->Grade, entry->GetInt("Grade"));
        // Grade 1 takes the first label and grade 3 "Excellent". A grade outside 1 to 4 makes at()
        // throw.
        EXPECT_EQ(entry->Lable, labels.at(item->Grade - 1));
        if (item->Grade == 4) continue;
        const HeroItemSO* next = items.LoadNow(EntryWithId(entry->GetInt("NextGradeID")));
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->Grade, item->Grade + 1);
        EXPECT_EQ(next->NameLocalizationKey, item->NameLocalizationKey);
        // A merge must pay: the next grade has to be stronger by the same measure that HeroStats
        // gives for the current one.
        const HeroStats stats(game->player.hero, game->resources, game->balance);
        EXPECT_GT(stats.Strength(*next), stats.Strength(*item));
    }
    // Ids 9, 21 and 57 are what a repaired save puts into the head, weapon and grenade slots, so
    // they have to stay items of those kinds.
    for (const auto& [id, name] : {std::pair{1, "Armor"}, {9, "Head"}, {21, "Weapon-Shotgun"}, {57, "Grenade-Grenade"}}) {
        EXPECT_THAT(items.Where(EntryWithId(id)).at(0)->Name, testing::StartsWith(name));
    }
    EXPECT_NE(items.FirstOrDefault(EntryNamed("Grenade-Molotov-4")), nullptr);
}

TEST_F(EconomyData, EachWeaponHasItsIdItsPricesAndPerksThatExist) {
    for (const auto& [entry, weapon] : LoadAll(game->resources.Weapons())) {
        SCOPED_TRACE(entry->Name);
        EXPECT_EQ(entry->ID, WeaponIdOf(weapon->weaponName));
        EXPECT_EQ(entry->Name, NameOf(weapon->weaponName));
        ExpectPerkPool(game->workshop.GetUnlockedWeaponPerks(weapon->weaponName));
        ExpectPrices(game->balance.GetWeaponUpgradeData(weapon->weaponName)->InGameUpgradePrice, 0, TowerWeaponData::kTopLevel);
        EXPECT_GT(game->weapons.GetNextUpgradePrice(weapon->weaponName).value().price, 0);
    }
    for (const auto& [entry, perk] : LoadAll(game->resources.WeaponUpgrade())) {
        EXPECT_TRUE(perk->AddAsPerk ? IsPerk(perk->TargetPerkID) : perk->FieldToOverride == WeaponField::AttackDamage) << entry->Name;
    }
}

TEST_F(EconomyData, TheTowerLevelsHaveNoGapAndSellNothingWithoutEffect) {
    TowerProfile& tower = game->player.tower;
    tower.SetRunes(INT32_MAX);
    std::size_t listed = 0;
    for (const auto& [entry, upgrade] : LoadAll(game->resources.TowerUpgrade())) listed += entry->TryGetIntArray("Level").value().size();
    // Buys once for each level number listed, with runes to spare. If the entries list 1, 2 and 4,
    // that makes three purchases, and a gap that stops them at 2 leaves Level() below the 3
    // listed.
    for (std::size_t i = 0; i < listed; ++i) game->tower.UpgradeTower();

    EXPECT_EQ(tower.Level(), listed);
    EXPECT_GE(tower.Level(), 30);
    EXPECT_EQ(tower.Blocks(), 6) << "the tallest tower that fits the screen";
    EXPECT_EQ(tower.ATK() + tower.HERO_DEF() + tower.CHANCE_TO_BLOCK_DMG(), 0);
    ExpectPerkPool(game->balance.GetBlockUpgradeData().StartPerks);
    ExpectPerkPool(game->workshop.GetUnlockedBlockPerks());
    // With the tower fully upgraded, the pool must have grown to one perk for each PerkType.
    EXPECT_EQ(game->workshop.GetUnlockedBlockPerks().size(), EnumEntries<PerkType>().size());
}

TEST_F(EconomyData, EveryPriceIsPositiveAndEveryLevelPays) {
    const TowerUpgradeData& balance = game->balance;
    ExpectPrices(balance.GetBlockUpgradeData().InGameUpgradePrice, 0, TowerBlockData::kTopLevel);
    ExpectPrices(balance.GetPowerUpgradeData().UpgradePrice, 1, 100);
    for (const UpgradeCost& cost : {balance.GetHeroSlotUpgradeData().upgradeCost, balance.GetHeroBackPackUpgradeData().upgradeCost}) {
        for (const CostField& field : cost.costFields) {
            EXPECT_NE(field.currency, CurrencyType::Gold);
            ExpectPrices(field.Value, 1, 100);
        }
    }
    // Both lookups must find a row for each level of the cycle, from 0 to kLevelCycle - 1.
    for (int level = 0; level < LevelProfile::kLevelCycle; ++level) {
        const auto isOfLevel = [=](const RewardQuery& query) { return query.GetIntValue("Level") == level; };
        EXPECT_NE(game->repository.FirstOrDefaultReward(isOfLevel), nullptr);
        EXPECT_NE(game->repository.FirstOrDefaultSkipToBossReward(isOfLevel), nullptr);
    }
    for (const char* stage : {"1 Stage1", "1 Stage2", "2 Stage1", "2 Stage2", "2 Stage3"}) {
        // Counted anew for each chest, as the earlier ones have already added items. The stage
        // completes the chest's name: "2 Stage3" opens "Common Chest Level2 Stage3".
        const std::size_t items = game->player.hero.inventoryItemIDs.size();
        game->chests.TryOpenMultipleMidGame(fmt::format("Common Chest Level{}", stage), 1);
        EXPECT_GT(game->player.hero.inventoryItemIDs.size(), items) << stage;
    }
}

}  // namespace
}  // namespace pellowin

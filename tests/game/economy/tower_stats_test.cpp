/*
 * Checks how perks, levels and upgrades combine into the tower's stats, and how energy refills
 * with time. A stats refresh writes its results into the blocks, their weapons and the hero data,
 * where the test reads them. Energy tests move the device clock, run the game a little and then
 * read the balance.
 */
#include "game/economy/economy_test.h"

namespace pellowin {
namespace {

using namespace std::chrono_literals;
using TowerStats = EconomyTest;
using Energy = EconomyTest;

TEST_F(TowerStats, PerksOfEveryScopeReachTheirTargetsOnceAtEachRefresh) {
    UseData("Resources/EvoPerks", "{type: ResourcesSet, Addresses: [{ID: 1, Address: Wide}, {ID: 2, Address: Sharp}]}");
    AddData("Wide", R"(
type: TowerPerkSO
perkFieldsToOverride:
  - {PerkTargetScope: Self, Parameter: Mark, value: 1}
  - {PerkTargetScope: Nearby, Parameter: Mark, value: 10}
  - {PerkTargetScope: All, Parameter: Mark, value: 100}
  - {PerkTargetScope: Hero, IsWeapon: true, Parameter: Mark, value: 1000}
  - {PerkTargetScope: Tower, Parameter: Mark, value: 10000})");
    AddData("Sharp",
            "{type: TowerPerkSO, perkFieldsToOverride: [{IsWeapon: true, Parameter: damage, IsMultiplyer: true, value: "
            "0.5}]}");
    GiveBlock().PerkID = 1;
    GiveBlock().PerkID = 1;
    TowerBlockData& armed = GiveBlock(2, WeaponName::Saw, 3);
    armed.WeaponData.PerkList = {2};
    GiveBlock();
    WeaponData& saw = *game->player.weapons.GetWeapon(WeaponName::Saw);
    saw.Level = 2;
    saw.AddValue(WeaponField::AttackDamage, 0.25f);
    game->player.tower.SetHP(0.5f);

    int answers = 0;
    // Two refreshes in a row must give the same stats as one, so each has to start from the base
    // values and not add to the last result.
    game->workshop.RefreshTowerStats(Counting(answers));
    game->workshop.RefreshTowerStats(Counting(answers));
    RunFrames(2);
    EXPECT_EQ(answers, 2);

    const TowerStructureProfile& structure = game->player.structure;
    std::vector<int> marks;
    for (const auto& block : structure.Blocks) marks.push_back(block->TryGetInt("Mark").value());
    // Blocks 0 and 1 carry the wide perk. Block 0 gets 1 from itself, 10 from its neighbour and 2
    // x 100 from All, which is 211; block 2 has only one such neighbour, and block 3 has none.
    EXPECT_THAT(marks, testing::ElementsAre(211, 211, 210, 200));
    EXPECT_EQ(structure.HeroData.TryGetInt("Mark"), 2000);
    EXPECT_THAT(structure.Blocks[0]->WeaponData.Fields(), testing::IsEmpty());

    const TowerUpgradeData& balance = game->balance;
    const float damage = balance.GetWeaponUpgradeData(WeaponName::Saw)->Damage.Evaluate(5) +
                         2 * balance.GetWeaponUpgrade(WeaponName::Saw)->DamagePerUpgrade;
    // Bonuses are summed before they multiply: 1 + 0.5 from the perk + 0.25 from the saw is 1.75,
    // where chained factors would give 1.875.
    EXPECT_FLOAT_EQ(*armed.WeaponData.TryGetValue("Damage"), damage * 1.75f);
    EXPECT_FLOAT_EQ(*armed.TryGetValue("HP"), balance.GetBlockUpgradeData().HP.Evaluate(2) * 1.5f);
    EXPECT_FLOAT_EQ(*structure.HeroData.TryGetValue("HP"),
                    1000 + balance.GetHeroArmorUpgradeData(HeroArmorName::Armor_Basic_1)->HP.Evaluate(3));
}

TEST_F(Energy, ComesOnlyFromWholePeriodsOfTrustedTime) {
    int& energy = game->player.structure.Energy;
    const EnergyData& rules = game->balance.GetEnergyData();
    const std::chrono::seconds period(rules.DurationToEarnEnergy);
    const auto after = [&](std::chrono::seconds time) {
        device.clock->Advance(time);
        RunSeconds(1.1);
        return energy;
    };

    energy = 0;
    EXPECT_EQ(after(3 * period), 0) << "the time is not trusted yet";
    Sync();
    EXPECT_EQ(after(0s), 0) << "the first period starts now";
    // The 5 seconds of slack cover the time that the runs themselves take, so this stays just
    // short of a period and the next call completes it.
    EXPECT_EQ(after(period - 5s), 0);
    EXPECT_EQ(after(5s), 1);
    EXPECT_EQ(after(3 * period - 5s), 3);
    // The last grant covered two whole periods and nearly a third. The count starts again at the
    // grant, so ten more seconds do not complete that third one.
    EXPECT_EQ(after(10s), 3) << "the part of a period is dropped";
    EXPECT_EQ(after(rules.MaxEnergy * period), rules.MaxEnergy);

    energy = rules.MaxEnergy + 4;
    EXPECT_EQ(after(5 * period), rules.MaxEnergy + 4);
    device.clock->Advance(5 * period);
    // The event comes while the energy is still full, so the five periods just passed are not paid
    // out once it drops to 5.
    game->bus.Publish(BusKeys::GameStarted);
    energy = 5;
    EXPECT_EQ(after(period - 5s), 5) << "no period ran while it was full";
    EXPECT_EQ(after(5s), 6);

    device.clock->ShiftWallClock(24h);
    EXPECT_EQ(after(0s), 6) << "the device's date earns nothing";
}

TEST_F(Energy, SpentOfflineWhileFullItComesBackFromTheSpendOn) {
    // Copied and not referenced, because the loop replaces the game at each restart.
    const EnergyData rules = game->balance.GetEnergyData();
    const std::chrono::seconds period(rules.DurationToEarnEnergy);
    struct Case {
        std::chrono::hours deviceClockError;
        int earned;
    };
    // A fast clock only delays the refill, and a slow one gains no more than has really passed.
    for (const auto [deviceClockError, earned] : {Case{0h, 2}, Case{240h, 0}, Case{-240h, 7}}) {
        KillAndRestart();
        Sync();
        game->player.structure.Energy = rules.MaxEnergy;
        RunSeconds(1.1);
        game->store.SaveAll();

        device.clock->Reboot();
        KillAndRestart();
        device.clock->Advance(5 * period);
        device.clock->ShiftWallClock(deviceClockError);
        RunSeconds(1.1);
        // No Sync has followed the reboot, so this spend is dated by the device's clock. With a
        // correct clock the 2 periods after it count. A clock running ahead puts the spend in the
        // future and earns 0, and one running behind earns at most the 5 + 2 periods that really
        // passed.
        game->player.structure.Energy = 0;
        device.clock->Advance(2 * period);
        device.clock->ShiftWallClock(-deviceClockError);
        Sync();
        RunSeconds(1.1);
        EXPECT_EQ(game->player.structure.Energy, earned);

        // Whatever the error was, the refill must run at its normal pace again after the sync.
        device.clock->Advance(period);
        RunSeconds(1.1);
        EXPECT_EQ(game->player.structure.Energy, earned + 1);
    }
}

}  // namespace
}  // namespace pellowin

/*
 * Runs the checkpoint through its life in a real stage, then tests wave counting and stage rewards
 * apart from it. The first two tests use the run that EnemyTest starts: they look at the live
 * checkpoint and its spawned enemies, then kill it and compare coins, record and successor. The
 * wave test steps a SpawnConfig by hand, and the reward test rewrites the profiles before each
 * pass so that passes do not add up.
 */
#include "game/data/profiles/level_profile.h"
#include "game/data/profiles/record_profile.h"
#include "game/data/profiles/tower_profile.h"
#include "game/data/profiles/weapon_profile.h"
#include "game/run/checkpoints/stage_rewards.h"
#include "game/run/enemies/enemy_test.h"

namespace pellowin {
namespace {

using testing::ElementsAre;
using CheckPointTest = EnemyTest;

TEST_F(CheckPointTest, TheLiveOneRidesOutOfSightAndFillsItsLanes) {
    tester.Wait(6);
    EXPECT_EQ(LiveCheckPoint().StageIndex(), 0);
    EXPECT_LT(LiveCheckPoint().Position().x, LiveCheckPoint().BasePosition().x);
    EXPECT_FALSE(LiveCheckPoint().GetObject().Require<Collider>().IsEnabled());

    const auto enemies = Scene::Current().Root().GetAllInChildren<EnemyController>();
    ASSERT_GE(enemies.size(), 2u);
    const EnemyController& first = *enemies.front();
    const int lane = first.GetObject().Layer() - Layers::Current().IndexOf("Enemy1");
    // Each lane stands 0.4 above the one before it: lane 0 has its feet at -0.6, lane 2 at 0.2.
    EXPECT_NEAR(first.GetObject().Require<Collider>().Bounds().min.y, -0.6 + 0.4 * lane, 0.05);
    for (const EnemyController* enemy : enemies) EXPECT_EQ(enemy->SpawnOwner().Get(), &LiveCheckPoint());
}

TEST_F(CheckPointTest, ItsDeathKillsItsEnemiesPaysByStageAndWakesTheNext) {
    // Four checkpoints are left, so the live one has stage index 2; its death records 2 as the
    // highest and wakes stage 3.
    ClearRoad(4);
    tester.Wait(3);
    // The sum is taken before the blow, while the enemies still live. Each prize is truncated on
    // its own before it is added, so fractions of several enemies never make up a coin.
    int expected = 2 * Service<IEnemyStateRepository>().AddCoinOnCheckPointDestroy();
    const auto enemies = Scene::Current().Root().GetAllInChildren<EnemyController>();
    ASSERT_FALSE(enemies.empty());
    for (const EnemyController* enemy : enemies) expected += TruncateToInt(enemy->State()->GetValue("KillPrize"));

    Hit(LiveCheckPoint(), 1e6f);
    EXPECT_EQ(Service<IGameService>().InGameCoin(), expected);
    EXPECT_TRUE(tester.HeardEvent("CheckPointDestroy"));
    EXPECT_EQ(Profile<RecordProfile>().HighestStageIndexOfLevel(), 2);
    EXPECT_EQ(LiveCheckPoint().StageIndex(), 3);
    EXPECT_TRUE(LiveCheckPoint().IsEnabled());
    EXPECT_NE(FindActive("StageReward"), nullptr);
}

TEST_F(CheckPointTest, AWaveRoundsItsCountUpAndNeedsALane) {
    const auto spawnsOf = [](float count, std::vector<int> lanes) {
        SpawnConfig waves({.EnemyObjectSO = AssetRef<EnemyObjectSO>("Enemies/ZombieCity/Kinds/Heavy"),
                           .SpawnCount = Curve::Constant(count),
                           .SpawnDuration = Curve::Constant(100),
                           .Layers = lanes});
        int spawns = 0;
        for (int step = 0; step < 5000; ++step) waves.Step([&](auto&, auto&) { ++spawns; });
        return spawns;
    };
    // A fraction of an enemy counts as a whole one, while a count of zero or an empty lane list
    // spawns nothing.
    EXPECT_EQ(spawnsOf(2.3f, {0}), 3);
    EXPECT_EQ(spawnsOf(0, {0}), 0);
    EXPECT_EQ(spawnsOf(5, {}), 0);
}

TEST_F(CheckPointTest, StageRewardsDependOnTheLevelAndOnAFirstClear) {
    RecordProfile& record = Profile<RecordProfile>();
    // Gears, runes and the three chests that clearing all five stages adds.
    const auto clear = [&](int level, int highestBefore) {
        Profile<LevelProfile>().SetWithoutNotify(level);
        Profile<WeaponProfile>().SetGears(0);
        Profile<TowerProfile>().SetRunes(0);
        record.ResetMidGameChests();
        // The best stage cleared so far decides which of the five count as first clears; -1 means
        // none has been cleared.
        record.SetHighestStageIndexOfLevel(highestBefore);
        for (int stage = 0; stage < 5; ++stage) GrantStageRewards(Service<IPlayerProfileManager>(), stage);
        return std::array{Profile<WeaponProfile>().Gears(), Profile<TowerProfile>().Runes(),
                          record.MidGameChest1().count, record.MidGameChest2().count, record.MidGameChest3().count};
    };
    EXPECT_THAT(clear(0, -1), ElementsAre(0, 1, 1, 1, 0));
    EXPECT_THAT(clear(1, -1), ElementsAre(0, 1, 1, 1, 1));
    // Stages 0 to 2 were cleared before, so only 3 and 4 still give their rune and chest. The
    // gears come out as 11 here and on a full repeat, so they do not need a first clear.
    EXPECT_THAT(clear(2, 2), ElementsAre(11, 1, 0, 0, 1));
    EXPECT_THAT(clear(2, 4), ElementsAre(11, 0, 0, 0, 0));
}

}  // namespace
}  // namespace pellowin

/*
 * Plays the end of a run: the boss appears, takes damage, dies and comes back from the pool in a
 * later run. The fixture clears the road and moves the tower up to the last stretch, then waits
 * until the boss is ready to be fought. The last test needs no boss and gives its attack modules
 * to ordinary enemies, counting blows on dummy tower parts.
 */
#include "game/data/profiles/record_profile.h"
#include "game/run/bosses/boss_controller.h"
#include "game/run/enemies/enemy_test.h"

namespace pellowin {
namespace {

using testing::SizeIs;

class BossTest : public EnemyTest {
protected:
    static std::vector<BossController*> Bosses() { return Scene::Current().Root().GetAllInChildren<BossController>(); }

    /// As the offer to skip to the boss does, with the real tower.
    BossController& MeetBoss() {
        Object& tower = Service<ITower>().TowerObject();
        tower.SetActive(true);
        ClearRoad(1);
        tower.SetPositionXY({LiveCheckPoint().BasePosition().x - 15, tower.Position().y});
        // The test for an empty list has to come first, as front() on an empty vector is
        // undefined. Being there is not enough; the boss also has to be ready.
        tester.WaitUntil([] { return !Bosses().empty() && Bosses().front()->IsReady(); }, "the boss");
        return *Bosses().front();
    }
};

TEST_F(BossTest, ComesOnceWithTheSixthCheckPointAndWinsTheRunByDying) {
    ClearRoad(2);
    tester.Wait(1);
    EXPECT_THAT(Bosses(), SizeIs(0));
    EXPECT_FALSE(Profile<RecordProfile>().IsReachBoss());

    BossController& boss = MeetBoss();
    EXPECT_THAT(Bosses(), SizeIs(1));
    EXPECT_TRUE(Profile<RecordProfile>().IsReachBoss());
    // With the boss present, even a huge blow on the check point does not count.
    EXPECT_FALSE(Hit(LiveCheckPoint(), 1e6f));

    float reported = 0;
    Service<IGameService>().OnBossHpChanged.Add(&boss, [&](float hp, float) { reported = hp; });
    Hit(boss, 5);
    EXPECT_EQ(reported, boss.MaxHealth() - 5);
    Hit(boss, 1e6f);
    EXPECT_TRUE(tester.HeardEvent("ChapterComplete"));
}

TEST_F(BossTest, APooledBossEntersAndAttacksAgainInTheNextRun) {
    BossController& boss = MeetBoss();
    Service<IGameService>().OnIsPlayingChanged.Invoke(false);
    tester.Wait(1);
    StartRun();
    // The same address shows that the boss was reused. The reference from the first run holds only
    // because the pool kept the object.
    ASSERT_EQ(&MeetBoss(), &boss);
    AddTowerPart(2);
    Play("wait-for event BossShotToTarget\nwait-for event BossAttackLazerTarget");
}

TEST_F(BossTest, ASingleBlowLandsOnceAndABeamCatchesUp) {
    ClearRoad();
    DummyTarget& near = AddTowerPart(1);
    DummyTarget& far = AddTowerPart(7);
    const EnemyController& enemy = SpawnWithModules("BossAttackModule: {AttackTime: 0.5, DamageMultiplyer: 3}");
    tester.Wait(2);
    // One blow of three times the damage, although 2 s would have room for several attacks of 0.5
    // s.
    EXPECT_THAT(near.blows, testing::ElementsAre(3 * enemy.State()->GetValue("Damage")));

    SpawnWithModules("BossAttackLazerModule: {AttackTime: 2.1, Rate: 0.5, BlockCount: 3}", 12);
    tester.Wait(2);
    EXPECT_THAT(far.blows, SizeIs(0));
    tester.Wait(0.3);
    // Nothing after 2 s, then four blows together once 2.1 s have passed, as many as there are
    // whole periods of 0.5 s in that time. Another half second adds one.
    EXPECT_THAT(far.blows, SizeIs(4));
    tester.Wait(0.5);
    EXPECT_THAT(far.blows, SizeIs(5));
}

}  // namespace
}  // namespace pellowin

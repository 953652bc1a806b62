/*
 * Checks how freezes, slow-downs and stuns behave on a live walker when they overlap, run out, or
 * meet death and pooling. The fixture spawns one enemy and applies effects through the shared
 * effect service; the cryo test goes through a grenade's effector instead. Results are read from
 * the enemy's time scale, weight, ice child and the distance it walks.
 */
#include "engine/animation/animation.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/run/effects/cold_effects.h"
#include "game/run/enemies/enemy_test.h"
#include "game/weapons/contact/crowd_control.h"

namespace pellowin {
namespace {

class ColdEffectsTest : public EnemyTest {
protected:
    // Member initialisers run before this body, so the walker is already spawned when the
    // checkpoints are removed.
    ColdEffectsTest() {
        ClearRoad();
        tester.Wait(0.2);
    }

    void Freeze(Seconds duration) {
        effects.AddEffect(enemy, std::make_unique<FreezEffect>(iceBurst, TemplateRef("Enemies/Ice")), duration);
    }
    void Slow(float value, Seconds duration) {
        effects.AddEffect(enemy, std::make_unique<SlowDownEffect>(value), duration);
    }
    bool IsInIce() const { return enemy.GetObject().FindDescendant("Ice", Search::ActiveOnly) != nullptr; }
    // Enemies walk towards smaller x, so progress comes out positive.
    float DistanceIn(double seconds) {
        const float from = enemy.Position().x;
        tester.Wait(seconds);
        return from - enemy.Position().x;
    }

    IEnemyEffectService& effects = Service<IEnemyEffectService>();
    EnemyController& enemy = SpawnEnemy(kWalker, 30);
    TemplateRef iceBurst{"Enemies/IceBurst"};
};

TEST_F(ColdEffectsTest, AFreezeOutlastsTheEndOfASlowDownAndThenThaws) {
    // The slow-down ends at 0.5 s, in the middle of the measured second. If its end put the time
    // scale back to 1, the frozen enemy would start walking.
    Slow(0.5f, 0.5f);
    Freeze(2);
    tester.Wait(0.1);
    EXPECT_NEAR(DistanceIn(1), 0, 0.01);
    EXPECT_EQ(enemy.TimeScale(), 0);
    EXPECT_EQ(enemy.Weight(), 2);
    EXPECT_EQ(enemy.GetPrefab("GreenExplosion"), iceBurst);
    EXPECT_TRUE(IsInIce());

    // This window runs from 1.1 s to 3.1 s and the freeze ends at about 2 s, which leaves roughly
    // one second of walking.
    EXPECT_GT(DistanceIn(2), 1);
    EXPECT_EQ(effects.GetEffect<FreezEffect>(enemy), nullptr);
    EXPECT_EQ(enemy.Weight(), EnemyController::kDefaultWeight);
    EXPECT_NE(enemy.GetPrefab("GreenExplosion"), iceBurst);
    EXPECT_FALSE(IsInIce());
}

TEST_F(ColdEffectsTest, ANewerSlowDownIsNotEndedByTheOlder) {
    Slow(0.5f, 0.5f);
    // The first timer runs out at 0.5 s and must leave 0.25 in place; the second ends at 2 s, just
    // before the last check at 2.1 s.
    Slow(0.25f, 2);
    tester.Wait(1);
    EXPECT_EQ(enemy.TimeScale(), 0.25f);
    tester.Wait(1.1);
    EXPECT_EQ(enemy.TimeScale(), 1);
}

// The stun belongs to the weapon that dealt it, and outlasts the body's stay in the pool.
TEST_F(ColdEffectsTest, AReusedBodyShedsItsEffectsAndTheirTimers) {
    Freeze(1);
    // The routine runs on the tester, so returning the enemy to the pool does not stop it.
    StartRoutine(&tester, CrowdControl::Stune(&enemy.GetObject(), 5));
    Service<IPoolSystem>().Destroy(&enemy.GetObject());
    // The pool has to hand back the same object, or the checks below would look at a body that was
    // never frozen.
    ASSERT_EQ(&SpawnEnemy(kWalker, 30), &enemy);
    EXPECT_EQ(effects.GetEffect<FreezEffect>(enemy), nullptr);
    EXPECT_FALSE(IsInIce());
    EXPECT_TRUE(enemy.GetAnimation().IsEnabled());
    EXPECT_TRUE(enemy.Anim()->IsEnabled());
    EXPECT_GT(DistanceIn(0.5), 0.5f);

    // The first freeze would have ended during this wait. A timer left over from it would cut the
    // new slow-down short.
    Slow(0.5f, 5);
    tester.Wait(1);
    EXPECT_EQ(enemy.TimeScale(), 0.5f);
}

TEST_F(ColdEffectsTest, TheCryoGrenadeFreezesByChanceElseSlowsAndSparesTheFrozen) {
    Object& grenade = Instantiate(Shared<Assets>().Load<Template>("Hero/Grenades/Cryo1"), Vec3{0, 50});
    const auto timeScaleAfterHit = [&](float freezeChance) {
        HeroData stats;
        // A chance of 0 or 1 takes the luck out of the hit.
        stats.SetValue("FreezChance", freezeChance, 0);
        stats.SetValue("FreezDuration", 1, 0);
        stats.SetValue("SlowDownValue", 0.5f, 0);
        stats.SetValue("SlowDownDuration", 1, 0);
        auto& effector = grenade.Require<IEenemyEffector>();
        effector.Setup(effects, stats);
        effector.Effect(enemy);
        return enemy.TimeScale();
    };
    EXPECT_EQ(timeScaleAfterHit(0), 0.5f);
    EXPECT_FALSE(IsInIce());
    EXPECT_EQ(timeScaleAfterHit(1), 0);
    EXPECT_TRUE(IsInIce());
    // A hit that would slow to 0.5 leaves the frozen enemy at 0.
    EXPECT_EQ(timeScaleAfterHit(0), 0);
    tester.Wait(1.1);
    EXPECT_EQ(enemy.TimeScale(), 1);
}

TEST_F(ColdEffectsTest, AnEnemyThatDiesFrozenStillLeaves) {
    Freeze(10);
    // The blow lands while the time scale is 0, so leaving must not depend on the enemy's own
    // slowed time.
    Hit(enemy, 1e6f);
    tester.Wait(0.5);
    EXPECT_FALSE(enemy.GetObject().IsActive());
    EXPECT_NE(FindActive("IceBurst"), nullptr);
}

}  // namespace
}  // namespace pellowin

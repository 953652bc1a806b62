/*
 * Checks the rules of damage on dummies in a small scene: who can hurt whom, what defence takes
 * off, how a death is announced, and how areas and projectiles deal their hits. DamageUtility is
 * called statically, so the fixture hands it its own tower profile and event bus before a test
 * begins.
 */
#include "engine/physics/physics_types.h"
#include "game/combat/combat_types.h"
#include "game/combat/damage_utility.h"
#include "game/combat/projectile_base.h"
#include "game/data/profiles/tower_profile.h"
#include "game/frame/events/event_bus.h"
#include "support/dummy_target.h"
#include "support/scene_test.h"

namespace pellowin {
namespace {

class DamageTest : public SceneTest {
protected:
    DamageTest() {
        AddPhysicsTypes(Types());
        AddCombatTypes(Types());
        DamageUtility::Init(tower, bus);
    }

    DummyTarget& SpawnTarget() { return Spawn("{layer: Enemy1, BoxCollider: {}}").Add<DummyTarget>(); }

    TowerProfile tower;
    EventBus bus;
};

TEST_F(DamageTest, OnlyThePlayersHitsAreCriticalAndDefenceDivides) {
    tower.SetCRIT_CHANCE(1);
    tower.SetCRIT_DMG(0.5f);
    const struct {
        Team source, target;
        bool isReady;
        float lastHit, hp;
    } cases[] = {
        {Team::Player, Team::Enemy, true, 225, 25},
        {Team::Enemy, Team::Player, true, 30, 90},
        {Team::Enemy, Team::Enemy, true, 0, 100},
        {Team::Player, Team::Enemy, false, 0, 100},
    };
    // lastHitValue is the hit before defence. A defence of 2 divides by 3: the critical 225 costs
    // 75 and leaves 25 of 100, and the plain 30 costs 10 and leaves 90. Zero marks a hit that was
    // refused, for which Damage returns false.
    for (const auto& hit : cases) {
        DummyTarget& target = SpawnTarget();
        target.team = hit.target;
        target.isReady = hit.isReady;
        target.defence = 2;
        EXPECT_EQ(DamageUtility::Damage(target, SimpleDamage(hit.source, 30)), hit.hp < 100);
        EXPECT_EQ(target.lastHitValue, hit.lastHit);
        EXPECT_EQ(target.isLastHitCritical, hit.lastHit == 225);
        EXPECT_EQ(target.hp, hit.hp);
    }
}

TEST_F(DamageTest, ATargetDiesOnce) {
    DummyTarget& target = SpawnTarget();
    target.OnDead().Add(&target, [&] { target.calls += "OnDead "; });
    bus.Subscribe(BusKeys::OnEnemyKilled, &target, [&] { target.calls += "OnEnemyKilled"; });
    // The hits add up to more than the 100 HP, yet the death is announced once: first to the
    // target itself, then to its listeners, then on the bus.
    for (int hit = 0; hit < 3; ++hit) DamageUtility::Damage(target, SimpleDamage(Team::Player, 50));
    EXPECT_EQ(target.calls, "OnDamage Dead OnDead OnEnemyKilled");
}

TEST_F(DamageTest, AnAreaHitsAtItsRateUntilItIsGone) {
    DummyTarget& target = SpawnTarget();
    const Ref<Object> area =
        &Spawn("{layer: Bullet, BoxCollider: {isTrigger: true}, DamageArea: {damage: 1, DamageRate: 0.5}}");
    // Hits fall at about 0, 0.5 and 1 second, which makes three. One more follows before the area
    // removes itself.
    RunSeconds(1.2);
    EXPECT_EQ(target.hp, 97);
    RunSeconds(1);
    EXPECT_EQ(target.hp, 96);
    EXPECT_FALSE(area);
}

TEST_F(DamageTest, AProjectileHitsOnlyTheFirstOfACrowd) {
    DummyTarget& first = SpawnTarget();
    DummyTarget& second = SpawnTarget();
    Object& shot = Spawn(
        "{layer: Bullet, position: [-3, 0], Rigidbody: {gravityScale: 0}, CircleCollider: {isTrigger: true}, "
        "ProjectileBase: {}}");
    shot.Require<ProjectileBase>().Initialize({4, 0}, 10, 7, nullptr);
    RunSeconds(1);
    // Both targets stand in the same place and either may be struck first, so the sum is checked:
    // 200 less a single hit of 7.
    EXPECT_EQ(first.hp + second.hp, 193);
}

}  // namespace
}  // namespace pellowin

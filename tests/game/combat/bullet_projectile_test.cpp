/*
 * Fires real bullet templates along a line of dummies and compares the damage each dummy has
 * taken. The bullets fly at a height where nothing else of the game interferes, and the critical
 * chance is set to 0 so that a hit is worth exactly 10.
 */
#include "game/combat/bullet_projectile.h"
#include "game/data/profiles/tower_field_collection.h"
#include "support/shooting_range.h"

namespace pellowin {
namespace {

class BulletTest : public ShootingRange {
protected:
    /// Well above everything that the hero and the road could add.
    static constexpr float kHeight = 200;

    void Fire(std::string_view path, float speed) {
        BulletProjectile::Create(Shared<Assets>().Load<Template>(path), {0, kHeight}, {1, 0}, 0)
            .Initialize(speed, 10, stats, Service<IEnemyRegistry>(), Service<IEventBus>(), {});
    }

    TowerFieldCollection stats;
};

TEST_F(BulletTest, PiercesAsManyBodiesAsItsStatAllowsAndHurtsEachOnce) {
    tester.WaitForStartUp();
    Profile<TowerProfile>().SetCRIT_CHANCE(0);
    std::vector<DummyTarget*> line;
    for (const float x : {2, 4, 6, 8}) line.push_back(&PlaceDummy({x, kHeight}));
    // A dummy on the player's own side is passed through and doesn't use up the count: with a
    // HitBodyCount of 2 the dummies at x 4 and 6 are hurt, and the one at 8 is spared.
    line[0]->team = Team::Player;
    stats.SetValue("HitBodyCount", 2, 0);

    Fire("Hero/Bullets/Bullet", 10);
    tester.Wait(1.5);
    const float expected[] = {0, 10, 10, 0};
    for (std::size_t i = 0; i < line.size(); ++i) EXPECT_EQ(DamageTaken(*line[i]), expected[i]) << i;
    EXPECT_EQ(Find<BulletProjectile>(), nullptr);
}

TEST_F(BulletTest, AnExplosiveOneHurtsItsNeighboursOnceHoweverItEnds) {
    tester.WaitForStartUp();
    Profile<TowerProfile>().SetCRIT_CHANCE(0);
    DummyTarget& struck = PlaceDummy({20, kHeight});
    DummyTarget& beside = PlaceDummy({20, kHeight + 1.2f});
    DummyTarget& whereItExpires = PlaceDummy({10, kHeight + 1.2f});

    Fire("Weapons/MachineGun/RageBullet", 20);
    tester.Wait(1.5);
    EXPECT_EQ(DamageTaken(struck), 10);
    EXPECT_EQ(DamageTaken(beside), 10);
    EXPECT_EQ(DamageTaken(whereItExpires), 0);

    // At speed 2 the bullet is only around x 10 after 5 seconds, far short of the struck dummy at
    // 20. The damage must come from the explosion at the end of its flight.
    Fire("Weapons/MachineGun/RageBullet", 2);
    tester.Wait(5.5);
    EXPECT_EQ(DamageTaken(whereItExpires), 10);
}

}  // namespace
}  // namespace pellowin

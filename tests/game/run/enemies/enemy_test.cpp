/*
 * Tests enemies in a run whose checkpoints are gone, so the enemies present are the ones a test
 * spawns. Some tests use whole kinds such as walkers, spitters and bats, while others give a
 * walker a single module to isolate one behaviour. Damage dealt by enemies is read from the blows
 * noted by dummy tower parts; damage dealt to them goes through Hit. Several cases depend on the
 * pool handing the same body out again.
 */
#include "game/run/enemies/enemy_test.h"

#include "game/contracts/i_pop_number.h"
#include "game/data/profiles/level_profile.h"
#include "game/run/enemies/enemy_projectile.h"

namespace pellowin {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

struct NumberLog final : IPopNumber {
    // The comma notes the value first and then returns true.
    bool Spawn(int value, Vec3, bool) override { return shown.push_back(value), true; }

    std::vector<int> shown;
};

class Enemies : public EnemyTest {
protected:
    Enemies() { ClearRoad(); }
};

TEST_F(Enemies, StatisticsFollowTheUnwrappedLevelAndFallBackToTheFirstKind) {
    const auto health = [&](int level, std::string_view kind) {
        Profile<LevelProfile>().SetWithoutNotify(level);
        return Service<IEnemyStateRepository>().GetEnemyState(kind).GetValue("health");
    };
    // The two levels are five apart, so a table that started over every five levels would give
    // equal health and fail here.
    EXPECT_GT(health(7, "Walker"), health(2, "Walker"));
    // The kind is found whatever its case, and an unknown name gets the walker's figures.
    EXPECT_GT(health(0, "HEAVY"), health(0, "Walker"));
    EXPECT_EQ(health(0, "Nobody"), health(0, "Walker"));
}

TEST_F(Enemies, QuickHitsShareOneNumberButAKillShowsAtOnce) {
    NumberLog& numbers = Shared<ProjectContext>().AddService<IPopNumber, NumberLog>();
    EnemyController& enemy = SpawnWithModules("RegisterEnemyModule: {}");
    enemy.SetHP(100);
    tester.Wait(0.2);
    // Numbers shown during set-up are dropped, so the log holds only the hits below.
    numbers.shown.clear();
    for (const float damage : {0.4f, 2.5f, 3.5f}) Hit(enemy, damage);
    EXPECT_THAT(numbers.shown, ElementsAre(1));
    tester.Wait(0.2);
    Hit(enemy, 10);
    Hit(enemy, 200);
    // The first hit, 0.4, shows at once as 1. The next two are held back and come out together as
    // 2.5 + 3.5 = 6. The 10 is held in turn until the killing 200 releases both as 210, which is
    // not capped at the 100 health.
    EXPECT_THAT(numbers.shown, ElementsAre(1, 6, 210));
}

TEST_F(Enemies, ADeadEnemyPaysOnceAndComesBackWhole) {
    EnemyController& enemy = SpawnEnemy(kWalker, 12);
    tester.Wait(0.1);
    const int prize = TruncateToInt(enemy.State()->GetValue("KillPrize"));
    enemy.Dead();
    // A dead enemy refuses damage, and a second Dead() must not pay the prize again.
    EXPECT_FALSE(Hit(enemy, 1e6f));
    enemy.Dead();
    EXPECT_EQ(Service<IGameService>().InGameCoin(), prize);
    tester.Wait(1);
    EXPECT_FALSE(enemy.GetObject().IsActive());
    EXPECT_EQ(Service<IEnemyRegistry>().Count(), 0);

    // Getting the same object back keeps the reference valid and shows that the paid-once state is
    // reset, since the second death brings the total to two prizes.
    ASSERT_EQ(&SpawnEnemy(kWalker, 12), &enemy);
    tester.Wait(0.1);
    EXPECT_EQ(enemy.HP(), enemy.MaxHealth());
    EXPECT_TRUE(Hit(enemy, 1e6f));
    EXPECT_EQ(Service<IGameService>().InGameCoin(), 2 * prize);
}

TEST_F(Enemies, WalkersClimbEachOtherToReachAHigherPart) {
    DummyTarget& low = AddTowerPart(1);
    // A part is 3 high, so the lower one spans -0.5 to 2.5 and this one 2.5 to 5.5. Walkers on the
    // ground reach it only by standing on others.
    DummyTarget& high = AddTowerPart(4);
    for (const float x : {5.0f, 7.0f, 9.0f}) SpawnEnemy(kWalker, x);
    tester.Wait(10);
    EXPECT_GT(low.blows.size(), 5u);
    EXPECT_GT(high.blows.size(), 2u);

    Service<IGameService>().OnIsPlayingChanged.Invoke(false);
    EXPECT_EQ(Scene::Current().Root().GetInChildren<EnemyController>(), nullptr);
}

TEST_F(Enemies, ShootersAndFlyersHitFromADistance) {
    DummyTarget& part = AddTowerPart(3);
    for (const std::string kind : {"Spitter", "Bat"}) {
        part.blows.clear();
        EnemyController& enemy =
            SpawnEnemy("Worlds/ZombieCity/Enemies/" + kind, 12, {TemplateRef("Worlds/ZombieCity/Enemies/Spit")});
        // Waiting stops at the first blow, so the list holds exactly one shot's damage.
        tester.WaitUntil([&] { return !part.blows.empty(); }, "a shot");
        EXPECT_THAT(part.blows, ElementsAre(enemy.State()->GetValue("Damage")));
        // The part's face is at x = 1.9, so the shooter was still more than 1.6 away from it.
        EXPECT_GT(enemy.Position().x, 3.5f);
        // The shooter must be gone before the next kind is tried, or its shots would land in the
        // cleared list.
        enemy.Dead();
    }
}

TEST_F(Enemies, AnInstantShotHurtsOneRandomPartOnceAndFliesThrough) {
    AddTemplate("Instant", "{extends: Worlds/ZombieCity/Enemies/Spit, EnemyProjectile: {InstanceDamage: true}}");
    DummyTarget& inTheWay = AddTowerPart(3);
    DummyTarget& aside = AddTowerPart(20);
    constexpr std::size_t kShots = 20;
    for (std::size_t shot = 0; shot < kShots; ++shot) {
        Object& object = Service<IPoolSystem>().Instantiate(Shared<Assets>().Load<Template>("Instant"), nullptr);
        object.SetPosition({-4, 3});
        object.Require<EnemyProjectile>().Fire(7, 20);
    }
    tester.Wait(0.5);
    EXPECT_EQ(inTheWay.blows.size() + aside.blows.size(), kShots);
    // Twenty shots make twenty blows in total, wherever they land. With an even choice between two
    // parts, the chance that one of them is never picked is 2 / 2^20, about one in 524,000.
    for (const DummyTarget* part : {&inTheWay, &aside}) EXPECT_THAT(part->blows, testing::Contains(7));
}

TEST_F(Enemies, CloseRangeBlowsKeepTheirPaceAndPickTheNearestParts) {
    const struct {
        std::string settings;
        float timeScale;
        std::array<std::size_t, 3> blows;
    } cases[] = {
        {"", 1, {0, 5, 0}},
        {"", 0.5f, {0, 3, 0}},
        {"DontUseTimer: true, DamageCount: 2", 1, {0, 1, 1}},
        {"DontUseTimer: true, DamageCount: 9", 1, {1, 1, 1}},
    };
    const std::array parts{&AddTowerPart(9), &AddTowerPart(2), &AddTowerPart(2)};
    for (const auto& [settings, timeScale, blows] : cases) {
        EnemyController& enemy = SpawnWithModules("CloseRangeDamageModule: {" + settings + "}");
        enemy.SetTimeScale(timeScale);
        tester.Wait(4.5 * enemy.State()->GetValue("DamageRate"));
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // The exchange empties the list while checking it, so each case starts from zero.
            EXPECT_THAT(std::exchange(parts[i]->blows, {}), SizeIs(blows[i])) << settings << " part " << i;
        }
        Service<IPoolSystem>().Destroy(&enemy.GetObject());
    }
}

TEST_F(Enemies, SpawnedObjectsComeOnTimeAndGoBackToThePool) {
    SpawnWithModules("SpawnObjectModule: {ItemName: greenexplosion, StartDelay: 1, SpawnCount: 3, ObjectLifetime: 3}");
    // The waits add up: the four checks fall at 0.9, 1.7, 3.7 and 5.7 s. At 3.7 s even the
    // earliest object, spawned after 0.9 s, is within its 3 s lifetime; by 5.7 s all three are
    // gone.
    const auto countAfter = [&](double seconds) {
        tester.Wait(seconds);
        return std::ranges::count_if(Scene::Current().Root().Children(),
                                     [](Object* object) { return object->IsActive() && object->Name() == "Burst"; });
    };
    EXPECT_EQ(countAfter(0.9), 0);
    EXPECT_EQ(countAfter(0.8), 2);
    EXPECT_EQ(countAfter(2), 3);
    EXPECT_EQ(countAfter(2), 0);
}

}  // namespace
}  // namespace pellowin

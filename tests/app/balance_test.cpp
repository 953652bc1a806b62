/*
 * Plays one automatic first run and holds its length, its coins and its use of abilities against
 * fixed bounds and the workshop's prices. A second test sets the level profile directly, without
 * playing, and compares enemy health between neighbouring levels. Both read prices and health from
 * the running game's services, so a change to the balance data shows up here.
 */
#include "game/contracts/i_tower_structure_service.h"
#include "game/data/balance/i_tower_upgrade_data.h"
#include "game/data/profiles/level_profile.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/run/enemies/i_enemy_state_repository.h"
#include "playtest/autoplay/autoplay.h"
#include "support/game_test.h"

namespace pellowin {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

using Balance = GameTest;

TEST_F(Balance, TheFirstRunIsShortAffordsAnAbilityAndPaysForAnArmedBlock) {
    std::ostringstream lines;
    const RunReport first = Autoplay(tester, {.maxRuns = 1}, lines).at(0);
    SCOPED_TRACE(lines.str());
    EXPECT_EQ(first.result, "HeroDead");
    EXPECT_THAT(first.seconds, AllOf(Ge(20), Le(60)));
    EXPECT_GE(first.abilities, 1);

    const auto& workshop = Service<ITowerStructureService>();
    for (const WeaponName weapon : Profile<TowerStructureProfile>().WeaponForThisLevel) {
        // The coins earned and the capacity at index 0 must each cover this sum. With a block at
        // 10 and a weapon at 15, both would have to reach 25.
        const int price = workshop.GetBlockBuyPrice() + workshop.GetWeaponUpgradeData(weapon, 0).price;
        EXPECT_GE(first.coins, price);
        EXPECT_GE(Service<ITowerUpgradeData>().GetHeroBackPackUpgradeData().GetCapacity(0), price);
    }
}

TEST_F(Balance, EveryLevelIsHarderThanTheOneBefore) {
    const auto strengthAt = [&](int level) {
        Profile<LevelProfile>().SetWithoutNotify(level);
        const auto& enemies = Service<IEnemyStateRepository>();
        return std::array{enemies.GetCheckPointHp(CheckpointType::CheckPoint1),
                          enemies.GetEnemyState("Walker").GetValue("Health"),
                          enemies.GetEnemyState("Boss").GetValue("Health")};
    };
    // Compares the pairs 0 and 1 up to 498 and 499. All three values must rise strictly, so an
    // equal one fails too.
    for (int level = 0; level < 499; ++level) {
        ASSERT_THAT(strengthAt(level), testing::Pointwise(testing::Lt(), strengthAt(level + 1))) << level;
    }
}

}  // namespace
}  // namespace pellowin

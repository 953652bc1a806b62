/*
 * Plays one step to a new level and reads the profiles from disk while the game still runs. The
 * level's own progress must be reset there, while gems stay and gold is kept up to the capacity of
 * the backpack.
 */
#include "game/contracts/i_game_service.h"
#include "game/contracts/i_level_service.h"
#include "game/data/balance/i_tower_upgrade_data.h"
#include "game/data/definitions/level_so.h"
#include "game/economy/player_profiles.h"
#include "game/frame/resources/i_resource_manager.h"
#include "support/disk_snapshot.h"
#include "support/game_test.h"

namespace pellowin {
namespace {

using Levels = GameTest;
using testing::HasSubstr;

TEST_F(Levels, ANewLevelReachesTheDiskWhole) {
    Play(R"(
given tutorial-done
given LevelProfile {"currentLevelID":4}
given TowerStructureProfile {"gold":5000,"PowerData":{"Level":3},"Blocks":[{"Level":2}]}
given RecordProfile {"isFirstTime":false,"isReachBoss":true})");
    ILevelService& levels = Service<ILevelService>();
    const int capacity = Service<ITowerUpgradeData>().GetHeroBackPackUpgradeData().GetCapacity(0);
    Profile<HeroProfile>().SetGems(77);
    Service<IGameService>().SetInGameCoin(capacity + 1);
    levels.UnlockLevel();

    // Taken without quitting, so it holds what UnlockLevel has written and nothing that a shutdown
    // would add.
    const DiskSnapshot killed(tester.DataPath() / "preferences.db");
    const auto stored = killed.Open();
    EXPECT_THAT(stored->GetString("LevelProfile"), HasSubstr(R"("currentLevelID":5)"));
    EXPECT_THAT(stored->GetString("HeroProfile"), HasSubstr(R"("gems":77)"));
    EXPECT_THAT(stored->GetString("RecordProfile"), HasSubstr(R"("isFirstTime":true,"isReachBoss":false)"));
    EXPECT_THAT(stored->GetString("WeaponProfile"), HasSubstr(R"("UnlockedWeapons":[1,2,3,4,5,6])"));
    EXPECT_THAT(stored->GetString("TowerStructureProfile"),
                testing::AllOf(HasSubstr(fmt::format(R"("gold":{},)", capacity)),
                               HasSubstr(R"("PowerData":{"Level":0,)"), HasSubstr(R"("Blocks":[])")));
    // Level id 5 plays the entry for level 0, as the levels start over after the last one.
    const auto isFirstOfCycle = [](const ResourcesAddress& entry) { return entry.GetInt("Level") == 0; };
    EXPECT_EQ(levels.CurrentLevel(), Service<IResourceManager>().Levels().LoadNow(isFirstOfCycle));

    // Below the capacity nothing is cut: one coin less than the limit is carried over in full.
    Service<IGameService>().SetInGameCoin(capacity - 1);
    levels.UnlockLevel();
    EXPECT_EQ(Profile<TowerStructureProfile>().Gold(), capacity - 1);
}

}  // namespace
}  // namespace pellowin

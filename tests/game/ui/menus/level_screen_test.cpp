/*
 * Checks the level road in two situations: browsing it from the battle screen, and being shown a
 * win that moves the player on. StartAt stores the current level and waits for the battle screen,
 * so it comes first in both tests. Level ids count from 0 while the rows show numbers from 1, so
 * id 6 reads as level 7.
 */
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text.h"
#include "game/contracts/level_screen_open_data.h"
#include "game/data/profiles/level_profile.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/screens/i_screen_manager.h"
#include "game/ui/menus/levels/level_thumbnail.h"
#include "support/game_test.h"

namespace pellowin {
namespace {

using testing::HasSubstr;

class LevelRoad : public GameTest {
protected:
    void StartAt(int level) {
        // Language 0 gives the English texts that the tests look for.
        Play(
            "given tutorial-done\n"
            R"(given SettingProfile {"language":0})");
        tester.Given("LevelProfile", fmt::format(R"({{"currentLevelID":{}}})", level));
        Play("wait-for screen BattleScreen");
    }

    // Hidden rows are counted too, so rows that were merely switched off could not slip under the
    // limit.
    static std::size_t RowCount() {
        return Scene::Current().Root().GetAllInChildren<LevelThumbnail>(Search::IncludeInactive).size();
    }
};

TEST_F(LevelRoad, ScrollsThroughAllItsLevelsWithOnlyTheVisibleRowsAlive) {
    StartAt(0);
    EXPECT_THAT(Play("tap LevelButton\nwait 0.5\nprint texts"), HasSubstr("1. Zombie City"));

    ScrollView& view = FindActive("LevelScreen/List")->Require<ScrollView>();
    int ticks = 0;
    Service<IEventBus>().Subscribe(BusKeys::TowerScroll, &tester, [&] { ++ticks; });
    // Goes from one end to the other in 500 moves of 1/500. The step after each move lets the rows
    // be rebuilt before they are counted.
    for (int step = 0; step <= 500; ++step) {
        view.SetNormalizedPosition(static_cast<float>(step) / 500);
        tester.Step();
        ASSERT_LE(RowCount(), 7u);
    }
    EXPECT_NEAR(ticks, 400, 2) << "one tick for each 400th of the way, however finely it is scrolled";
    const std::string top = Play("check-texts\nprint texts");
    EXPECT_THAT(top, HasSubstr("500. Stone Age"));
    EXPECT_THAT(top, HasSubstr("Difficulty 50.9"));
    // Browsing up to level 500 must not change the level the player is on.
    Play("tap BackButton\nwait-for gone LevelScreen\nexpect LevelProfile.currentLevelID == 0");
}

TEST_F(LevelRoad, AWinMovesOnOnceAndPlaysTheStepOnBothRows) {
    StartAt(6);
    int answers = 0;
    Service<IScreenManager>().ShowPopup("LevelScreen", &tester, [&](const std::any&) { ++answers; },
                                        {LevelScreenOpenData{LevelScreenMode::ProgressionAnimation, 6, 7}});
    tester.Wait(0.3);
    // The new level is stored early, while the character still stands on the old row. Only the
    // picture takes seconds to follow.
    EXPECT_EQ(Profile<LevelProfile>().CurrentLevel(), 7);
    // Goes from a mark up to its parent and down to the Name beside it, which tells on which row
    // the mark stands.
    const auto levelOf = [](std::string_view mark) {
        return FindActive(mark)->Parent()->FindDescendant("Name")->Require<Text>().GetText();
    };
    EXPECT_EQ(levelOf("Data/Character"), "7. Stitch Land");

    tester.Wait(7);
    EXPECT_EQ(levelOf("Data/Character"), "8. Crocodiland");
    EXPECT_EQ(levelOf("Data/Current"), "8. Crocodiland");
    tester.Tap(CenterOf("Data/Current"));
    Play("wait-for gone LevelScreen");
    EXPECT_EQ(answers, 1);
    // Tapping the current row closes the screen with one answer and must not move the level on a
    // second time.
    EXPECT_EQ(Profile<LevelProfile>().CurrentLevel(), 7);
}

}  // namespace
}  // namespace pellowin

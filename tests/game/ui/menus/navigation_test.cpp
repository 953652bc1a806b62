/*
 * Checks the footer's tabs and badges and the spotlight that guides a player to one control. The
 * fixture starts each test on the battle screen with the tutorial done. Tests then act through the
 * screen manager or the tower profile and look at how the footer responds.
 */
#include "engine/ui/canvas_group.h"
#include "game/data/profiles/tower_profile.h"
#include "game/frame/resources/i_resource_manager.h"
#include "game/frame/screens/i_screen_manager.h"
#include "support/game_test.h"

namespace pellowin {
namespace {

class Footer : public GameTest {
protected:
    Footer() { Play("given tutorial-done\nwait-for screen BattleScreen"); }

    static float WidthOf(std::string_view path) { return WindowRectOf(*FindActive(path))->Width(); }
    static bool HasBadge(std::string_view path) { return FindActive(path)->Require<CanvasGroup>().Alpha() > 0; }
};

TEST_F(Footer, AScreenShownFromCodeIsBuiltOnceAndTheOldTabNarrows) {
    // The tab needs its resting width before it is measured, as this value is what the Tower tab
    // must reach later.
    tester.Wait(1);
    const float wide = WidthOf("Footer/Battle");
    int changes = 0;
    Service<IScreenManager>().OnScreenChanged.Add(&tester, [&](std::string_view) { ++changes; });

    Service<IScreenManager>().ShowScreen("TowerScreen", true);
    tester.Wait(1);
    // The footer has to follow a screen it did not open itself. If it answered by asking for the
    // screen again, the count would be 2.
    EXPECT_EQ(changes, 1);
    EXPECT_NEAR(WidthOf("Footer/Tower"), wide, 1);
    EXPECT_NEAR(WidthOf("Footer/Battle"), WidthOf("Footer/Shop"), 1);
    Play("tap Footer/Battle\nwait-for screen BattleScreen");
}

TEST_F(Footer, ABadgeComesAndGoesWithWhatThePlayerCanBuy) {
    int topLevel = 0;
    // The highest level is taken from the data, so the cases hold when levels are added. An entry
    // without a Level array adds nothing.
    for (const ResourcesAddress* entry : Service<IResourceManager>().TowerUpgrade().Where(AnyEntry())) {
        for (const int level : entry->TryGetIntArray("Level").value_or(std::vector<int>{})) {
            topLevel = std::max(topLevel, level);
        }
    }
    EXPECT_FALSE(HasBadge("Footer/Tower/Badge"));
    const struct {
        int level;
        int runes;
        bool shows;
    } cases[] = {{0, 1000, true}, {0, 0, false}, {topLevel - 1, 1000, true}, {topLevel, 1000, false}};
    for (const auto& [level, runes, shows] : cases) {
        Profile<TowerProfile>().SetLevel(level);
        Profile<TowerProfile>().SetRunes(runes);
        // Called after both values are set, so the badge is judged on the complete pair.
        Profile<TowerProfile>().StateHasChanged();
        EXPECT_EQ(HasBadge("Footer/Tower/Badge"), shows) << level << " " << runes;
    }
}

TEST_F(Footer, TheSpotlightLetsOnlyItsTargetBeTappedUnlessItMayBeSkipped) {
    IScreenManager& screens = Service<IScreenManager>();
    // The first flag says whether the spotlight may be skipped. With false, a tap elsewhere
    // changes nothing and the light stays.
    screens.ShowSpotLight(*FindActive("Footer/Tower"), {}, false, true);
    tester.Tap(CenterOf("Footer/Weapon"));
    tester.Wait(0.5);
    EXPECT_TRUE(screens.IsCurrentScreen("BattleScreen"));
    EXPECT_TRUE(screens.IsSpotLightEnabled());
    Play("tap Footer/Tower\nwait-for screen TowerScreen");

    screens.ShowSpotLight(*FindActive("InfoButton"), {}, true, true);
    tester.Tap(CenterOf("Footer/Weapon"));
    tester.Wait(0.5);
    // A skipping tap puts out the light but is not passed on, so the Weapon tab underneath does
    // not open.
    EXPECT_TRUE(screens.IsCurrentScreen("TowerScreen"));
    EXPECT_FALSE(screens.IsSpotLightEnabled());
}

}  // namespace
}  // namespace pellowin

/*
 * Checks three displays of the upgrade menus: the tower's milestones, its list of rows and the
 * draw of weapons. The fixture waits for the battle screen in English, since labels are compared
 * as text. Each test then sets its data or calls the list, and reads the labels, row count or
 * sprites after the time the display needs.
 */
#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/profiles/tower_profile.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/frame/screens/i_screen_manager.h"
#include "game/ui/menus/tower/tower_upgrade_list.h"
#include "support/game_test.h"

namespace pellowin {
namespace {

class UpgradeScreens : public GameTest {
protected:
    UpgradeScreens() {
        Play("given tutorial-done\ngiven SettingProfile {\"language\":0}\nwait-for screen BattleScreen");
    }

    /// Empty when it is hidden.
    static std::string TextAt(std::string_view path) {
        const Object* label = FindActive(path);
        return label ? label->Require<Text>().GetText() : "";
    }
};

TEST_F(UpgradeScreens, TheTowerShowsTheEndsOfItsBandOfTenLevels) {
    Play("tap Footer/Tower\nwait 1");
    // A level on a multiple of ten opens the next band: 12 lies between 10 and 20, but 20 already
    // between 20 and 30. At level 0 there is no earlier milestone, and its hidden label reads as
    // empty.
    for (const auto& [level, last, next] :
         {std::tuple(0, "", "Level 10"), {12, "Level 10", "Level 20"}, {20, "Level 20", "Level 30"}}) {
        Profile<TowerProfile>().SetLevel(level);
        // The setter alone is not relied on: this call announces the new level before the labels
        // are read.
        Profile<TowerProfile>().StateHasChanged();
        EXPECT_EQ(TextAt("LastMilestone/Icon/Level"), last);
        EXPECT_EQ(TextAt("NextMilestone/Icon/Level"), next);
    }
}

TEST_F(UpgradeScreens, EmptyRowsJoinTheTowersListAfterAWhile) {
    Play("tap Footer/Tower\nwait 1");
    TowerUpgradeList& list = *Scene::Current().Root().GetInChildren<TowerUpgradeList>();
    const RecyclingList& rows = list.GetObject().Require<RecyclingList>();
    const int before = rows.Count();
    // The rows are still missing after 0.4 seconds and present after 0.6, so code that needs them
    // cannot count on them right after the call.
    list.AppendEmptyRows(2);
    Play("wait 0.4");
    EXPECT_EQ(rows.Count(), before);
    Play("wait 0.2");
    EXPECT_EQ(rows.Count(), before + 2);
}

TEST_F(UpgradeScreens, TheDrawStopsOnTheWeaponsOfTheLevel) {
    // Must be set before the popup is shown. The order matters as well: the first weapon belongs
    // to Reel1, the second to Reel2, the third to Reel3.
    Profile<TowerStructureProfile>().WeaponForThisLevel = {WeaponName::Laser, WeaponName::Saw, WeaponName::Rocket};
    Service<IScreenManager>().ShowPopup("WeaponRandomPopUp");
    // The reels need time to stop; read earlier, they could still show some other weapon.
    Play("wait 4");
    for (const auto& [reel, weapon] :
         {std::pair("Reel1/Icon", "laser"), {"Reel2/Icon", "saw"}, {"Reel3/Icon", "rocket"}}) {
        EXPECT_THAT(FindActive(reel)->Require<Image>().GetSprite()->name, testing::HasSubstr(weapon));
    }
}

}  // namespace
}  // namespace pellowin

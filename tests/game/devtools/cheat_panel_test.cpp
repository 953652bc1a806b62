/*
 * Checks the developer panels that show and edit profile fields while the game runs. The
 * constructor starts the game in developer mode, and each test then opens a panel by touch or key
 * and reads or edits its rows. Edits have to pass through conversion to the field's type before
 * they reach the profile and its listeners.
 */
#include "engine/ui/controls/text_box.h"
#include "game/data/profiles/setting_profile.h"
#include "game/data/profiles/weapon_profile.h"
#include "game/devtools/cheats/cheat_field_ui.h"
#include "support/game_test.h"

namespace pellowin {
namespace {

using testing::ElementsAre;

class CheatPanels : public GameTest {
protected:
    CheatPanels() {
        // Set before start-up, so that the game starts with it.
        tester.Settings().developer = true;
        Play("given tutorial-done");
        tester.WaitForStartUp();
    }

    static std::vector<std::string> RowsOf(std::string_view path) {
        std::vector<std::string> names;
        for (auto* row : FindActive(path)->GetAllInChildren<CheatFieldUI>()) names.push_back(row->GetObject().Name());
        return names;
    }

    static void Enter(const std::string& row, const std::string& text) {
        // Invokes the event that ends an edit instead of typing, so any text gets through,
        // including what a keyboard might refuse.
        FindActive(row + "/Input")->Require<TextBox>().onEndEdit.Invoke(text);
    }
};

TEST_F(CheatPanels, FourFingersToggleOnceUntilOneIsLifted) {
    const auto isShownAfter = [&](PointerPhase phase, int finger) {
        tester.Send(PointerEvent{phase, finger, static_cast<float>(finger), 0});
        tester.Wait(0.1);
        return FindActive("CheatPanel") != nullptr;
    };
    for (int finger = 0; finger < 3; ++finger) EXPECT_FALSE(isShownAfter(PointerPhase::Down, finger));
    EXPECT_TRUE(isShownAfter(PointerPhase::Down, 3));
    // A fifth finger does not toggle again. Lifting it still leaves four down; only when the count
    // falls to three can the next touch toggle, and that one hides the panel.
    EXPECT_TRUE(isShownAfter(PointerPhase::Down, 4));
    EXPECT_TRUE(isShownAfter(PointerPhase::Up, 4));
    EXPECT_TRUE(isShownAfter(PointerPhase::Up, 3));
    EXPECT_FALSE(isShownAfter(PointerPhase::Down, 3));
}

TEST_F(CheatPanels, TheCustomPanelOffersOnlyMarkedPlainValues) {
    Play("key F4\ntap SettingProfile");
    // The vibration switch is absent here, though the generic panel lists it. The order of the
    // rows counts as well.
    EXPECT_THAT(RowsOf("FieldPage"), ElementsAre("masterVolume", "musicVolume", "sfxVolume", "language", "gameSpeed"));
    Play("tap CheatPanel/Window/Close\ntap WeaponProfile");
    EXPECT_THAT(RowsOf("FieldPage"), ElementsAre("gears"));
}

TEST_F(CheatPanels, OnlyTextThatConvertsIsWrittenAndAnnounced) {
    Play("key F4\ntap WeaponProfile");
    int notices = 0;
    Tracked listener;
    Profile<WeaponProfile>().onChanged.Add(&listener, [&] { ++notices; });
    Enter("gears", "12");
    // A fraction, a word, an empty text and a number too large for 64 bits: each must leave the 12
    // in place and raise no event, so the one notice comes from the valid entry.
    for (const char* text : {"12.5", "many", "", "99999999999999999999"}) Enter("gears", text);
    Play("expect WeaponProfile.gears == 12\nwait-for log Invalid value within 0.1");
    EXPECT_EQ(notices, 1);
}

TEST_F(CheatPanels, TheGenericPanelReachesNestedRecordsAndAnnouncesTheirProfile) {
    Play("key F4\ntap AllFieldsButton");
    EXPECT_THAT(RowsOf("Sections/Content/SettingProfile"), testing::Contains("vibrationValue"));
    int notices = 0;
    Tracked listener;
    Profile<WeaponProfile>().onChanged.Add(&listener, [&] { ++notices; });
    // The row is named by its path inside the profile. A nested record has no listeners here, so
    // the change is announced by the profile that contains it.
    Enter("SawWeapon.Level", "3");
    Play("expect WeaponProfile.SawWeapon.Level == 3");
    EXPECT_EQ(notices, 1);
}

}  // namespace
}  // namespace pellowin

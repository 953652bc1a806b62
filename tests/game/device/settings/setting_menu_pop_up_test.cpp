/*
 * Drives the settings popup with real drags and taps, then quits the game to see which choices
 * were kept. The popup's objects are found by path, so the test depends on the names in its
 * layout.
 */
#include <fmt/core.h>

#include "engine/ui/inspection.h"
#include "game/contracts/i_localization_manager.h"
#include "game/data/profiles/setting_profile.h"
#include "game/frame/screens/i_screen_manager.h"
#include "support/game_test.h"

namespace pellowin {
namespace {

class Settings : public GameTest {
protected:
    void Open() {
        Play("given tutorial-done");
        Service<IScreenManager>().ShowPopup("SettingMenuPopUp");
        Play("wait 0.5");
    }

    static Object& Named(std::string_view path) {
        return *Ref<Object>(Ref<Object>(Scene::Current().Root().FindDescendant("SettingMenuPopUp"))->FindChild(path));
    }
};

TEST_F(Settings, ChoicesTakeEffectAndSurviveARestart) {
    Open();
    const Vec2 slider = WindowRectOf(Named("Window/Paper/Music/MusicSlider"))->Center();
    // Drags from the slider's center to x = 5 at the same height, far past its left end, so the
    // music volume ends at exactly 0.
    Play(fmt::format("drag {0:.0f} {1:.0f} 5 {1:.0f} 0.2", slider.x, slider.y));
    Play("tap SoundSlider\ntap VibrationToggle\ntap English\nwait 0.2");
    // The mute sign belongs to a volume of 0: music has reached it, while the tap in the middle of
    // the sound slider leaves about 0.5.
    EXPECT_TRUE(Named("Window/Paper/Music/Mute").IsActive());
    EXPECT_FALSE(Named("Window/Paper/Sound/Mute").IsActive());
    EXPECT_THAT(Play("print texts"), testing::HasSubstr("Version "));
    Play("tap Window/Close\nwait 0.1");
    EXPECT_FALSE(Service<IScreenManager>().IsEnyPopupActive());

    EXPECT_THAT(tester.GetDevice().preferences->GetString("SettingProfile"), testing::HasSubstr(R"("language":0)"))
        << "stored as the popup goes";

    // From here on the values can come only from what was stored, not from the popup or the
    // profile it changed.
    tester.Quit();
    EXPECT_FALSE(Service<ILocalizationManager>().IsRTL());
    EXPECT_EQ(Profile<SettingProfile>().MusicVolume(), 0);
    EXPECT_NEAR(Profile<SettingProfile>().SFXVolume(), 0.5, 0.01);
    EXPECT_FALSE(Profile<SettingProfile>().VibrationValue());
}

}  // namespace
}  // namespace pellowin

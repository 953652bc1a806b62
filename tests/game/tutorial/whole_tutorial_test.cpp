/*
 * Plays the whole tutorial from the first spotlight to the last completed objective. `PlayThrough`
 * drives the game and calls back at each spotlight; the tests differ in their answer, which is to
 * tap the hole, quit and begin again, or tap beside it. Profiles, language and window size are set
 * before `Begin`, and the final checks look at the noted steps, the stored purchases and the popup
 * block.
 */
#include "game/tutorial/tutorial_test.h"

namespace pellowin {
namespace {

using testing::ElementsAre;

// The name becomes the suffix of the test's name, so it must be unique and made of characters that
// GoogleTest accepts there.
struct Phone {
    std::string_view name;
    int language;
    int width;
    int height;
};

class TutorialOnEveryPhone : public TutorialTest, public testing::WithParamInterface<Phone> {
protected:
    /// The hole lies around one control, the only one within reach, and the hand touches it.
    void ExpectSpotlightOnItsControl() {
        std::vector<TappableControl> controls = FindTappableControls();
        // Controls whose path ends in "Catcher" are left out, so the count below covers only what
        // the lesson wants tapped.
        std::erase_if(controls, [](const TappableControl& control) { return control.path.ends_with("Catcher"); });
        ASSERT_EQ(controls.size(), 1) << "after " << testing::PrintToString(steps);
        SCOPED_TRACE(controls[0].path);
        const Rect control = controls[0].rect;
        const Rect hole = *WindowRectOf(*FindActive("Spotlight/Hole"));
        // Two opposite corners suffice for an upright rectangle. The hole must enclose the
        // control, and its centre must lie on the control because that is where `TapHole` taps.
        EXPECT_TRUE(hole.Contains(control.min) && hole.Contains(control.max));
        EXPECT_TRUE(control.Contains(hole.Center()));

        const Object* hand = FindActive("HandBelow") ? FindActive("HandBelow") : FindActive("HandAbove");
        const auto height = static_cast<float>(GetParam().height);
        // The hand's y runs up from the bottom while the control's rectangle runs down from the
        // top. In a window 960 high, y 100 becomes 860.
        EXPECT_TRUE(control.Contains({hand->Position().x, height - hand->Position().y}));
    }
};

TEST_P(TutorialOnEveryPhone, FollowingTheSpotlightCompletesEachObjectiveOnce) {
    tester.Given("SettingProfile", fmt::format(R"({{"language":{}}})", GetParam().language));
    GivenMeans();
    tester.Settings().size = {GetParam().width, GetParam().height};
    Begin();
    PlayThrough([&] {
        ExpectSpotlightOnItsControl();
        TapHole();
    });

    // The list is exact, so a repeated or missing step fails. The hero upgrade and the merge begin
    // at step 2, because the lesson before them leaves the player on the hero screen.
    EXPECT_THAT(steps,
                ElementsAre("FirstStartGameObjective 1", "HeroAbilityObjective 1", "BuyFirstBlockObjective 1",
                            "BuyFirstWeaponObjective 1", "BuyFirstPowerObjective 1", "UpgradeTowerObjective 1",
                            "UpgradeTowerObjective 2", "UpgradeWeaponObjective 1", "UpgradeWeaponObjective 2",
                            "UpgradeWeaponObjective 3", "UpgradeSelectHeroObjective 1", "UpgradeSelectHeroObjective 2",
                            "UpgradeSelectHeroObjective 3", "UpgradeHeroObjective 2", "UpgradeHeroObjective 3",
                            "MergeHeroItemsObjective 2", "ShopInterviewObjective 1", "WeaponAbilityObjective 1"));
    // One block and levels of exactly 1 show that no lesson's purchase was made twice.
    Play(R"(expect TowerStructureProfile.Blocks.Count == 1
            expect TowerStructureProfile.PowerData.Level == 1
            expect TowerProfile.level == 1
            expect HeroProfile.weaponSlot.Level == 1
            expect HeroProfile.armorSlot.itemID > 1)");
}

INSTANTIATE_TEST_SUITE_P(, TutorialOnEveryPhone,
                         testing::Values(Phone{"English", 0, 540, 960}, Phone{"EnglishTall", 0, 540, 1260},
                                         Phone{"EnglishWide", 0, 720, 960}, Phone{"Persian", 1, 540, 960},
                                         Phone{"PersianTall", 1, 540, 1260}, Phone{"PersianWide", 1, 720, 960}),
                         [](const auto& info) { return std::string(info.param.name); });

/// The parameter says at which of the tutorial's spotlights the player quits.
class TutorialInterrupted : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(TutorialInterrupted, GoesOnAfterQuittingAtAnySpotlight) {
    // The means are given once only, so after quitting the game goes on from what it had stored
    // itself.
    GivenMeans();
    Begin();
    int spotlights = 0;
    PlayThrough([&] {
        // The count rises even on the quitting turn, so the player quits once. With parameter 0
        // the first spotlight quits, and the second compares 1 with 0 and is tapped.
        if (spotlights++ != GetParam()) return TapHole();
        tester.Quit();
        Begin();
    });
    // Without this, a parameter beyond the last spotlight would pass without ever quitting.
    EXPECT_GT(spotlights, GetParam());
    EXPECT_FALSE(Screens().BlockShowingPopup());
}

// The end is left out, so the parameters run from 0 to 18.
INSTANTIATE_TEST_SUITE_P(, TutorialInterrupted, testing::Range(0, 19));

TEST_F(TutorialTest, ATapBesideTheHoleDismissesTheSpotlightOrDoesNothing) {
    GivenMeans();
    Begin();
    int dismissed = 0;
    PlayThrough([&] {
        // The later lessons need the block and its weapon.
        if (FindActive("BattleScreen") && !IsDone("BuyFirstWeaponObjective")) return TapHole();
        // The settings button lies there on some screens.
        Play("tap 505 35");
        EXPECT_FALSE(IsShowingPopup("SettingMenuPopUp"));
        // Still lit means that the tap did nothing, so the lesson is carried on in the proper way.
        if (Screens().IsSpotLightEnabled()) return TapHole();
        // Twelve objectives, less the three up to the first weapon and less merging, give the 8
        // expected below.
        ++dismissed;
    });
    // The last tap of every other lesson but merging.
    EXPECT_EQ(dismissed, 8);
    EXPECT_FALSE(Screens().BlockShowingPopup());
}

}  // namespace
}  // namespace pellowin

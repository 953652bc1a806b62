/*
 * Checks small reusable parts without walking through the menus: health bar, player level,
 * entrance animation, online button and stage reward. A test spawns the part from a short
 * description or a named template, changes what it watches, and reads the result from its
 * children. Several checks depend on timing, so the waits between the steps belong to what is
 * tested.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/combat/damageable.h"
#include "game/contracts/i_localization_manager.h"
#include "game/data/profiles/level_profile.h"
#include "game/ui/widgets/stage_reward_item.h"
#include "support/game_test.h"

namespace pellowin {
namespace {

// The least that a health bar can be attached to: 3000 health and empty reactions, so reaching 0
// does nothing to the object itself.
class Dummy final : public Damageable {
public:
    Dummy() { ResetHealth(3000, 0); }

    Team GetTeam() const override { return Team::Enemy; }
    void OnDamage() override {}
    void Dead() override {}
};

class Widgets : public GameTest {
protected:
    void SetUp() override { Service<ILocalizationManager>().SetLanguage(Language::English); }
};

TEST_F(Widgets, AHealthBarShowsOnlyWhileHurtAndTrailsDamageButNotHealing) {
    Dummy& dummy = Scene::Current().Create("Dummy").Add<Dummy>();
    Object& bar = *Spawn("extends: Ui/HealthBar", &dummy.GetObject()).FindChild("Bar");
    const auto widthOf = [&](const char* name) { return bar.FindChild(name)->Require<SpriteRenderer>().size.x; };
    // The bar stays hidden at full health, at 2985, which is 99.5 percent, and at 0.
    for (const float hp : {3000.0f, 2985.0f, 0.0f}) {
        dummy.SetHP(hp);
        EXPECT_FALSE(bar.IsActive()) << hp;
    }

    dummy.SetHP(1500);
    EXPECT_TRUE(bar.IsActive());
    EXPECT_EQ(bar.GetInChildren<WorldText>()->Text(), "1.5K");
    EXPECT_FLOAT_EQ(widthOf("Fill"), 1.72f);
    Play("wait 1");
    // The trail starts 1.42 wider than the fill, and after one second that gap has shrunk by a
    // factor of e to about 0.52, which makes a width near 2.24.
    EXPECT_NEAR(widthOf("Trail"), 1.72 + 1.42 / std::numbers::e, 0.02);

    dummy.SetHP(1800);
    // Healing moves the trail along at once, so the two are compared with no wait between.
    EXPECT_EQ(widthOf("Trail"), widthOf("Fill"));
}

TEST_F(Widgets, EachPlayerLevelTakesMoreExperience) {
    Object& widget = Spawn("extends: Ui/PlayerLevel");
    // The last point before level 3 leaves 0.005 of the bar empty, so level 2 is 200 points long
    // and starts at 100. Point 300 opens level 3 with an empty bar.
    const std::tuple<int, const char*, float> cases[] = {{299, "Level 2", 0.995f}, {300, "Level 3", 0}};
    for (const auto& [xp, label, fill] : cases) {
        Profile<LevelProfile>().SetXp(xp);
        EXPECT_EQ(widget.GetInChildren<Text>()->ShownText(), label);
        EXPECT_FLOAT_EQ(widget.FindChild("Fill")->Require<Image>().FillAmount(), fill);
    }
}

TEST_F(Widgets, AnEntranceThatIsCutShortStillEndsAtTheTruePose) {
    Object& object = Spawn(R"(
scale: 2
StartupAnimation: {playWhen: Enable, delay: 0.5, ignoreTimeScale: true, animations: [{type: Scale}]})");
    // With game time stopped, the animation can only advance because it ignores the time scale.
    Time::SetScale(0);
    Play("wait 0.4");
    // Still within the delay of 0.5 seconds, yet the object is already held at the start of its
    // animation.
    EXPECT_EQ(object.LocalScale().x, 0);
    Play("wait 0.6");
    EXPECT_NEAR(object.LocalScale().x, 1.5, 0.05);
    // Switching off and on restarts the entrance at a scale near 1.5. It must still end at 2, so
    // that passing value may not be taken for the true scale.
    object.SetActive(false);
    object.SetActive(true);
    Play("wait 2");
    EXPECT_EQ(object.LocalScale().x, 2);
}

TEST_F(Widgets, AnOnlineButtonFollowsTheNetwork) {
    auto& button = Spawn("{Button: {}, OnlineButtonController: {targetButton: .}}").Require<Button>();
    Play("network off\nwait 0.1");
    EXPECT_FALSE(button.Interactable());
    Play("network on\nwait 1.1");
    EXPECT_TRUE(button.Interactable());
}

TEST_F(Widgets, AStageRewardGoesByItself) {
    // A Ref can be asked whether its object still exists, which the last check needs once the
    // reward has removed itself, between 1.5 and 1.7 seconds after the start.
    const Ref<Object> reward = &Spawn("extends: Ui/StageReward");
    reward->Require<StageRewardItem>().Init({}, 1250);
    Play("wait 1.5");
    EXPECT_EQ(reward->GetInChildren<WorldText>()->Text(), "1,250");
    Play("wait 0.2");
    EXPECT_FALSE(reward);
}

}  // namespace
}  // namespace pellowin

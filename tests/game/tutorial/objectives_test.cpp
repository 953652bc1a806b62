/*
 * Checks single tutorial objectives: when one may start, what cancels it and how it comes back.
 * The parameterised suite asks the tutorial service for a plain yes or no from stored profiles
 * alone. The `Objectives` tests store the other lessons as completed, play through the real
 * screens and then look at the spotlight, the popup block and the stored progress. Profiles go in
 * before play begins, because they decide which lesson is offered.
 */
#include <fmt/ranges.h>

#include "engine/ui/controls/scroll_view.h"
#include "game/contracts/i_tutorial_manager.h"
#include "game/tutorial/tutorial_test.h"
#include "game/ui/battle/hud/ability_ui.h"

namespace pellowin {
namespace {

// One row of the table: the objective left open, a script line applied on top of the common means,
// and the expected answer.
struct Condition {
    std::string_view objective;
    /// Profiles that differ from `GivenMeans`.
    std::string_view given;
    bool starts;
};

class ObjectiveCondition : public TutorialTest, public testing::WithParamInterface<Condition> {};

TEST_P(ObjectiveCondition, DecidesWhetherItStarts) {
    GivenMeans();
    GivenAllDoneBut(GetParam().objective);
    // This comes last so that the row's profile overrides what `GivenMeans` stored; an empty
    // string leaves the common means as they are.
    Play(std::string(GetParam().given));
    EXPECT_EQ(Service<ITutorialManager>().IsStartOrCompeleted(GetParam().objective), GetParam().starts)
        << GetParam().objective << ", " << GetParam().given;
}

// Rows for the same objective differ in as little as possible, so that each pins one condition.
// With one block, gold 0 refuses the first weapon and gold 5000 allows it; the row with an empty
// script has the gold but no block. Merging needs three alike: [2,3,2] holds only two of item 2,
// while [2,3,2,2] holds three.
const Condition kConditions[] = {
    {"FirstStartGameObjective", R"(given TowerStructureProfile {"Energy":0})", false},
    {"BuyFirstBlockObjective", R"(given TowerStructureProfile {"gold":0})", false},
    {"BuyFirstBlockObjective", R"(given TowerStructureProfile {"gold":5000,"Blocks":[{}]})", false},
    {"BuyFirstWeaponObjective", "", false},
    {"BuyFirstWeaponObjective", R"(given TowerStructureProfile {"gold":0,"Blocks":[{}]})", false},
    {"BuyFirstWeaponObjective", R"(given TowerStructureProfile {"gold":5000,"Blocks":[{}]})", true},
    {"BuyFirstPowerObjective", R"(given TowerStructureProfile {"gold":0})", false},
    {"UpgradeTowerObjective", R"(given LevelProfile {"currentLevelID":1})", false},
    {"UpgradeTowerObjective", R"(given TowerProfile {"runes":0})", false},
    {"UpgradeWeaponObjective", R"(given LevelProfile {"currentLevelID":0})", false},
    {"UpgradeWeaponObjective", R"(given LevelProfile {"currentLevelID":1})", true},
    {"UpgradeWeaponObjective", R"(given WeaponProfile {"gears":0})", false},
    {"UpgradeSelectHeroObjective", "given HeroProfile {}", false},
    {"UpgradeHeroObjective", R"(given HeroProfile {"design":0,"dust":0})", false},
    {"MergeHeroItemsObjective", R"(given HeroProfile {"inventoryItemIDs":[2,3,2]})", false},
    {"MergeHeroItemsObjective", R"(given HeroProfile {"inventoryItemIDs":[2,3,2,2]})", true},
    {"ShopInterviewObjective", "given LevelProfile {}", false},
};
INSTANTIATE_TEST_SUITE_P(, ObjectiveCondition, testing::ValuesIn(kConditions));

class Objectives : public TutorialTest {
protected:
    // With the other objectives stored as completed, any spotlight that follows belongs to the
    // named one. `Begin` comes last, so `steps` collects from a tutorial that already has its
    // profiles.
    void BeginOnly(std::string_view objective) {
        GivenMeans();
        GivenAllDoneBut(objective);
        Begin();
    }

    // Cancelled means all three at once: the lesson is not recorded as completed, its spotlight is
    // off, and popups are free to show again.
    void ExpectCancelled(std::string_view objective) {
        EXPECT_FALSE(IsDone(objective));
        EXPECT_FALSE(Screens().IsSpotLightEnabled());
        EXPECT_FALSE(Screens().BlockShowingPopup());
    }

    // Power is set only after the run's screen has come, and the wait then ends as soon as the
    // lesson lights its spotlight.
    void StartRunUntilAbilityIsPointedAt() {
        Play("tap PlayButton\nwait-for screen InGameScreen");
        Service<IGameService>().SetPower(100);
        WaitForSpotlight();
    }
};

TEST_F(Objectives, ARunBegunOnTheWayToAScreenStillCloses) {
    BeginOnly("UpgradeTowerObjective");
    Play("tap Footer/Tower");
    // Faster than any finger: the tower screen is there for a frame or two.
    Screens().ShowScreen("BattleScreen", true);
    // The run starts through the service and not by the play button, so no tap gives the lesson a
    // chance to move on by itself.
    Service<IGameService>().StartPlay();
    Play("wait 0.3");
    ExpectCancelled("UpgradeTowerObjective");

    Play("tap PauseButton\ntap LeaveButton\nwait-for screen BattleScreen");
    // A cancelled lesson is only put off: back on the battle screen it must light up again without
    // a restart.
    WaitForSpotlight();
}

TEST_F(Objectives, AScreenThatNeverComesCancels) {
    BeginOnly("ShopInterviewObjective");
    // The run begins before the player has gone anywhere, so the screen that the lesson leads to
    // is not reached.
    Service<IGameService>().StartPlay();
    Play("wait 0.3");
    ExpectCancelled("ShopInterviewObjective");
}

TEST_F(Objectives, ATowerWithNothingOnOfferIsSearchedAWhileAndThenLeftUntilAfterTheNextRun) {
    GivenMeans();
    GivenAllDoneBut("UpgradeTowerObjective");
    Play(R"(given TowerProfile {"runes":5000,"level":9999}
            wait-for screen BattleScreen
            tap Footer/Tower
            wait-for screen TowerScreen
            wait 2.3)");
    EXPECT_TRUE(Screens().BlockShowingPopup()) << "it gave up before its fifth search";
    tester.Wait(0.6);
    ExpectCancelled("UpgradeTowerObjective");

    // Returning to the battle tab is not enough here; a run is started and left before the lesson
    // is awaited again.
    Play("tap Footer/Battle\nwait 1\ntap PlayButton\ntap PauseButton\ntap LeaveButton\nwait-for screen BattleScreen");
    WaitForSpotlight();
}

TEST_F(Objectives, AnotherPopupThanTheAwaitedOneCancelsUntilItCloses) {
    BeginOnly("UpgradeHeroObjective");
    Play("tap Footer/Hero\nwait 1");
    Screens().ShowPopup("SettingMenuPopUp");
    Play("wait 0.3");
    ExpectCancelled("UpgradeHeroObjective");

    Play("tap Close\nwait 1\ntap HeroWeaponSlot\nwait 1\ntap LevelUpButton\nwait 1");
    // Each step is noted exactly once. After the foreign popup closes, the lesson goes on with
    // step 2 on the hero screen and does not repeat step 1.
    EXPECT_THAT(steps,
                testing::ElementsAre("UpgradeHeroObjective 1", "UpgradeHeroObjective 2", "UpgradeHeroObjective 3"));
}

TEST_F(Objectives, AnItemThatMustBeTappedCannotBeScrolledAway) {
    GivenAllDoneBut("UpgradeSelectHeroObjective");
    // The parentheses make 60 elements of value 2, where braces would make the two elements 60 and
    // 2. `fmt/ranges.h` prints the vector as [2, 2, ...], which is also a JSON array.
    tester.Given("HeroProfile", fmt::format(R"({{"inventoryItemIDs":{}}})", std::vector(60, 2)));
    // The drag starts on the highlighted item. Had it moved the list, the tap at the hole would
    // miss the item and the equip button would not follow.
    Play("wait-for screen BattleScreen\ntap Footer/Hero\nwait 1\ndrag Spotlight/Hole 70 100 0.3\nwait 2");
    TapHole();
    // The same drag after the lesson must scroll, which shows that the list was long enough to
    // move and that the lesson alone held it.
    Play("wait 1\ntap EquipButton\nwait 1\ndrag Content/Cell 70 100 0.3");
    EXPECT_GT(FindActive("HeroScreen")->GetInChildren<ScrollView>()->Offset(), 100);
}

TEST_F(Objectives, AnAbilityLessonLetsTheBossBeAnnounced) {
    BeginOnly("HeroAbilityObjective");
    StartRunUntilAbilityIsPointedAt();
    // The boss arrives while the spotlight is still on the ability, so the popup has to get past a
    // running lesson.
    Service<IGameService>().TowerReachBoss();
    Play("wait-for popup BossStagePopUp within 1");
}

TEST_F(Objectives, TheWeaponLessonPointsAtTheCheapestAbility) {
    GivenAllDoneBut("WeaponAbilityObjective");
    // The cheaper weapon is put second, so a lesson that simply took the first button would fail.
    Play(R"(given TowerStructureProfile {"Blocks":[{"WeaponData":{"WeaponName":5}},{"WeaponData":{"WeaponName":0}}]})");
    Begin();
    StartRunUntilAbilityIsPointedAt();
    // Gives the spotlight time to close in before the hole is measured.
    tester.Wait(0.6);

    const auto buttons = Screens().ScreenCanvas().GetAllInChildren<WeaponAbilityUI>();
    ASSERT_EQ(buttons.size(), 2);
    // Guards the premise: if the costs changed their order, the check of the second button would
    // prove nothing.
    ASSERT_LT(buttons[1]->Cost(), buttons[0]->Cost());
    EXPECT_TRUE(WindowRectOf(buttons[1]->GetObject())->Contains(CenterOf("Spotlight/Hole")));
}

TEST_F(Objectives, AnAbilityLessonThatTheRunOutlastsComesAgain) {
    BeginOnly("HeroAbilityObjective");
    StartRunUntilAbilityIsPointedAt();
    Service<IGameService>().SetInGameCoin(5);
    // The run ends with the lesson still waiting for its tap, which must leave it open and not
    // count it as learnt.
    Service<IGameService>().GameEnded(EndGameReason::HeroDead);
    Play("wait 0.1");
    ExpectCancelled("HeroAbilityObjective");

    Play("wait-for popup EndGamePopup\ntap CollectButton\nwait-for screen BattleScreen");
    StartRunUntilAbilityIsPointedAt();
    // The lesson counts as done only after the ability has really been used, hence the wait for
    // its event first.
    Play("tap HeroAbility\nwait-for event GrenadeThrow within 1\nwait 0.1");
    EXPECT_TRUE(IsDone("HeroAbilityObjective"));
}

TEST_F(Objectives, NoneStartsWhileTheTutorialIsSwitchedOff) {
    BeginOnly("HeroAbilityObjective");
    Service<IEventBus>().Publish(BusKeys::TutorialManagerState, false);
    Play("tap PlayButton\nwait 2");
    EXPECT_FALSE(Service<ITutorialManager>().IsStartOrCompeleted("HeroAbilityObjective"));

    Service<IEventBus>().Publish(BusKeys::TutorialManagerState, true);
    // One step is enough for the tutorial to take up the lesson once it is switched on again.
    tester.Step();
    // The lower-case name is deliberate: the lookup must ignore case.
    EXPECT_TRUE(Service<ITutorialManager>().IsStartOrCompeleted("heroabilityobjective"));
}

TEST_F(Objectives, AnyOfSeveralObjectivesMayShowAThing) {
    BeginOnly("HeroAbilityObjective");
    AddTemplate("Gated", R"(
SetActiveByObjective:
  objectivesToActive: [NoSuchObjective, HeroAbilityObjective]
  OnCurrentObjectiveIsActive: [{target: Thing, call: Activate}]
  OnCurrentObjectiveIsNotActive: [{target: Thing, call: Deactivate}]
children: {Thing: {}})");
    // The list names an unknown objective first, which must neither fail nor hide the match that
    // follows. The child is gone before the run and appears once the ability lesson is active.
    Instantiate(*TemplateRef("Gated"));
    Play("wait-for gone Thing within 0.1\ntap PlayButton\nwait-for object Thing within 2");
}

TEST_F(Objectives, TheBinAppearsWithTheLessonOfTheFirstBlock) {
    GivenAllDoneBut("BuyFirstBlockObjective");
    Begin();
    EXPECT_FALSE(FindActive("RemoveBlock"));

    Service<ITutorialManager>().ForceToCompeleteObjective("BuyFirstBlockObjective");
    // The screen is told of the change by this event and gets one step to react before the button
    // is looked for.
    Service<IEventBus>().Publish(BusKeys::GameStateChanged);
    tester.Step();
    EXPECT_TRUE(FindActive("RemoveBlock"));
}

}  // namespace
}  // namespace pellowin

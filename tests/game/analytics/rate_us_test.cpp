/*
 * Checks the popup that asks for a rating: where a rating leads, what is remembered in the record
 * profile, and when the popup shows up by itself. Open asks for it over the event bus, the tests
 * tap through it, and the fake device's shell collects the opened addresses for Links. The last
 * two tests go through several cases in one game, so what an earlier case did still counts in the
 * next.
 */
#include "engine/scene/designer_event.h"
#include "game/data/profiles/record_profile.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/screens/i_screen_manager.h"
#include "platform/sdk/sdks.h"
#include "support/game_test.h"

namespace pellowin {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class RateUsTest : public GameTest {
protected:
    void SetUp() override { Play("given tutorial-done"); }

    void Open() {
        Service<IEventBus>().Publish(BusKeys::ShowRateUsButton);
        Play("wait-for popup RateUsPopup\nwait 1.2");
    }
    const std::vector<std::string>& Links() { return tester.GetDevice().shell->openedUrls; }
};

TEST_F(RateUsTest, FourStarsLeadToTheStoreAndAreRemembered) {
    Open();
    EXPECT_THAT(TextFaults(), IsEmpty());
    Play("tap Star4\ntap Paper/Rate\nwait 0.1");

    EXPECT_THAT(Links(), ElementsAre("myket://details?id=" + AppInfo::Current().identifier));
    EXPECT_TRUE(Profile<RecordProfile>().IsRateUsDone());
    EXPECT_FALSE(IsShowingPopup("RateUsPopup"));
}

TEST_F(RateUsTest, ThreeStarsLeadToAnEscapedMail) {
    Open();
    // The later tap replaces the earlier one: with five stars still in force this would lead to
    // the store.
    Play("tap Star5\ntap Star3\ntap Paper/Rate");

    EXPECT_THAT(Links(), ElementsAre(AllOf(StartsWith("mailto:support@marrowick.example?subject=Pellowin%20Feedback&"
                                                      "body=Hi%20Marrowick%20Support%2C%0D%0A%0D%0A"),
                                           testing::MatchesRegex(".*&body=[-A-Za-z0-9._~%]+"))));
    EXPECT_FALSE(Profile<RecordProfile>().IsRateUsDone());
}

TEST_F(RateUsTest, RatingNeedsAStarAndCancellingStillCountsTheShowing) {
    Open();
    // No star is chosen yet, so this tap must open nothing. The popup is then closed by Cancel.
    tester.Tap(CenterOf("Paper/Rate"));
    Play("tap Paper/Cancel\nwait 0.1");

    EXPECT_THAT(Links(), IsEmpty());
    EXPECT_EQ(Profile<RecordProfile>().ShowRateUsCount(), 1);
    EXPECT_FALSE(IsShowingPopup("RateUsPopup"));
}

TEST_F(RateUsTest, ItAsksUnpromptedOnlyOnTheBattleScreenAndOnlyOnce) {
    // A stage of -1 stands for no fallen checkpoint. Closing the current popup first keeps one
    // left from the previous call from being taken for a new one.
    const auto asksOn = [&](std::string_view screen, int fallenStage) {
        Profile<RecordProfile>().SetHighestStageIndexOfLevel(fallenStage);
        Profile<RecordProfile>().SetIsCheckPointDestroyed(fallenStage >= 0);
        Service<IScreenManager>().CloseCurrentPopup();
        Service<IScreenManager>().ShowScreen(screen, true);
        tester.Wait(0.2);
        return IsShowingPopup("RateUsPopup");
    };

    EXPECT_FALSE(asksOn("BattleScreen", -1));
    EXPECT_FALSE(asksOn("InGameScreen", 0));
    EXPECT_TRUE(asksOn("BattleScreen", 0));
    // A further stage has fallen, but the popup was already shown by the call before, so the order
    // of these calls matters.
    EXPECT_FALSE(asksOn("BattleScreen", 1));
}

TEST_F(RateUsTest, TheStoreReviewClosesThePopupWhetherOrNotItWorks) {
    const std::pair<StoreReviewSdk::ErrorCode, std::string> cases[] = {
        {StoreReviewSdk::ErrorCode::NoError, "Review Flow Finished"},
        {StoreReviewSdk::ErrorCode::ErrorLaunchingFlow, "Review Launch Error: ErrorLaunchingFlow"},
    };
    for (const auto& [failure, line] : cases) {
        // Must precede the review call, since the failing case logs its line as an error.
        tester.AllowError(line);
        Open();
        Shared<Sdks>().storeReview.failure = failure;
        CallAction(*FindActive("RateUs"), "ShowGoogleReview");
        tester.Wait(1.2);
        EXPECT_TRUE(tester.HeardLog(line));
        EXPECT_FALSE(IsShowingPopup("RateUsPopup"));
    }
}

}  // namespace
}  // namespace pellowin

#include "engine/audio/audio_system.h"
#include "engine/ui/controls/button.h"
#include "game/ads/ad_button_availability.h"
#include "game/ads/ads_manager.h"
#include "game/frame/events/i_event_bus.h"
#include "platform/sdk/sdks.h"
#include "support/game_test.h"

namespace pellowin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public GameTest {
protected:
    /// How long the shipped template lets an ad stay on screen without a close.
    static constexpr double kLongestOnScreen = 5 * 60;

    void SetUp() override { Play("given tutorial-done"); }

    // The tests need more than the interface offers. A service of another type makes the cast
    // throw std::bad_cast.
    AdsManager& Ads() { return dynamic_cast<AdsManager&>(Service<IAdsManager>()); }
    // Each network's provider sits on a child of the manager's object that carries the network's
    // name.
    AdProvider& Provider(std::string_view name) { return Ads().GetObject().FindChild(name)->Require<AdProvider>(); }

    void Ask(std::string_view reason = "test") {
        Ads().ShowRewarded(reason, &owner, [this] { outcomes += "paid "; }, [this] { outcomes += "failed "; });
    }
    // Empties the string as it reads it, so each call gives only what happened since the last one.
    // As outcomes add up in order, a double payment reads "paid paid " and fails the comparison.
    std::string OutcomesAfter(double seconds) {
        tester.Wait(seconds);
        return std::exchange(outcomes, {});
    }

    /// The ad stand-in with nothing to put ads on screen: the test says when an ad is displayed and closed.
    AdStage& BareStage() {
        tester.WaitForStartUp();
        AdStage& stage = Shared<Sdks>().adStage;
        // Cleared after start-up, so that handlers added during it are gone as well.
        stage.OnAdRequested.Clear();
        return stage;
    }

    /// Starts the game with no ad to be had from the first network.
    void StartWithoutFirstNetwork() {
        tester.Start();
        // Start-up is not waited for here: the fill is taken away straight after the start.
        Shared<Sdks>().mediation.hasFill = false;
    }

    // Callbacks are tied to this object and are dropped once their owner is gone.
    Tracked owner;
    std::string outcomes;
};

class EitherNetworkTest : public AdsTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        if (GetParam() == "Adivery") StartWithoutFirstNetwork();
    }
};

INSTANTIATE_TEST_SUITE_P(Ads, EitherNetworkTest, testing::Values("Applovin", "Adivery"),
                         [](const auto& network) { return network.param; });

TEST_P(EitherNetworkTest, AWatchedAdPaysOnceWhileTheGameStandsStillBehindIt) {
    Ask();
    EXPECT_EQ(Provider(GetParam()).GetState("Rewarded"), AdLoadState::Showing);
    // Game time is noted only after this short wait, once the ad is up. Nothing may be paid up to
    // 4.8 seconds, and the 12 that follow cover the end of the ad and the next load.
    EXPECT_EQ(OutcomesAfter(0.1), "");
    const double gameTime = Time::Now();

    EXPECT_EQ(OutcomesAfter(4.7), "");
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_TRUE(Shared<AudioSystem>().IsPaused());
    EXPECT_THAT(TextFaults(), IsEmpty());

    EXPECT_EQ(OutcomesAfter(12), "paid ");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Shared<AudioSystem>().IsPaused());
    EXPECT_TRUE(Provider(GetParam()).IsLoaded("Rewarded"));
}

TEST_P(EitherNetworkTest, AnAdThatIsSkippedOrFailsPaysNothingAndTheNextStillWorks) {
    // Two ways to give up an ad: closing by hand one that would have been watched, and one that
    // skips itself. The request comes before the steps, so the ad is already under way when they
    // run.
    for (const char* steps : {"ads watch\ntap CloseAd", "ads skip"}) {
        Ask();
        Play(steps);
        EXPECT_EQ(OutcomesAfter(7), "failed ") << steps;
    }

    Play("ads fail");
    Ask();
    // The failure arrives within the call. It is read here without being taken, so it is still in
    // front of "paid " below.
    EXPECT_EQ(outcomes, "failed ");
    Play("ads watch\nwait 1");
    Ask();
    EXPECT_EQ(OutcomesAfter(6), "failed paid ");
}

TEST_F(AdsTest, ASecondRequestDuringAShowFailsThoughAnotherNetworkIsLoaded) {
    std::vector<std::string> impressions;
    Service<IEventBus>().Subscribe(BusKeys::OnAdRevenuePaidLog, &owner, [&](const OnAdRevenuePaidLog& paid) {
        impressions.push_back(fmt::format("{} {} {} {}", paid.reason, paid.placement, paid.platform, paid.currency));
    });

    Ask("first");
    // Without this the second request could fail merely for want of an ad, and the test would
    // prove nothing about a show in progress.
    ASSERT_TRUE(Ads().HasRewarded());
    Ask("second");
    // The refusal comes at once and leaves the first ad running, so "failed " stands before "paid
    // ".
    EXPECT_EQ(OutcomesAfter(15), "failed paid ");
    EXPECT_THAT(impressions, ElementsAre("first Rewarded AppLovin USD"));
}

TEST_F(AdsTest, TheTimeOutRunsOnlyUntilTheAdIsDisplayed) {
    AdStage& stage = BareStage();

    Ask();
    EXPECT_EQ(OutcomesAfter(7.9), "");
    // The limit lies between 7.9 and 8.9 seconds. The ad was never displayed, so it still counts
    // as loaded afterwards.
    EXPECT_EQ(OutcomesAfter(1), "failed ");
    EXPECT_TRUE(tester.HeardLog("Ad show timeout: Rewarded"));
    EXPECT_TRUE(Provider("Applovin").IsLoaded("Rewarded"));

    Ask();
    stage.ReportDisplayed();
    // Thirty seconds is well past that limit, but once the ad is displayed it no longer applies.
    EXPECT_EQ(OutcomesAfter(30), "");
    stage.ReportClosed(true);
    EXPECT_EQ(OutcomesAfter(1), "paid ");
}

TEST_F(AdsTest, AnAdThatNeverClosesFailsOnceItHasBeenOnScreenTooLongAndTheNextPays) {
    Play("ads hang");
    Ask();
    // One second short of the limit and then one second past it, 299 and 301, pin down when the ad
    // is given up.
    EXPECT_EQ(OutcomesAfter(kLongestOnScreen - 1), "");
    EXPECT_EQ(OutcomesAfter(2), "failed ");
    EXPECT_TRUE(tester.HeardLog("Ad show timeout: Rewarded"));

    Play("ads watch");
    Ask();
    EXPECT_EQ(OutcomesAfter(7), "paid ");
}

TEST_F(AdsTest, ACloseThatComesAfterTheAdWasGivenUpChangesNothing) {
    AdStage& stage = BareStage();
    Ask();
    stage.ReportDisplayed();
    EXPECT_EQ(OutcomesAfter(kLongestOnScreen + 1), "failed ");

    stage.ReportClosed(true);
    // The close even reports an earned reward, but the request has already been answered with
    // "failed " and must not be answered twice.
    EXPECT_EQ(OutcomesAfter(1), "");
    EXPECT_TRUE(Ads().HasRewarded());
}

TEST_F(AdsTest, AnAdLeavesAPausedGamePausedAndPaysNobodyWhoIsGone) {
    // The temporary owner dies at the end of this statement, so it is gone before the ad ends and
    // its callback must not run.
    Ads().ShowRewarded("test", std::make_unique<Tracked>().get(), [this] { outcomes += "paid "; });
    Time::SetScale(0);
    EXPECT_EQ(OutcomesAfter(6), "");
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(AdsTest, AClosedInterstitialIsASuccess) {
    Play("ads skip");
    Ads().ShowInterstitial("test", &owner, [this] { outcomes += "closed "; });
    // An interstitial has no reward to lose, so skipping it still runs the callback.
    EXPECT_EQ(OutcomesAfter(2), "closed ");
}

TEST_F(AdsTest, WithNoAdAnywhereButtonsStayOffUntilARetryFindsOne) {
    StartWithoutFirstNetwork();
    Shared<Sdks>().placements.hasFill = false;
    int failedLoads = 0;
    Service<IEventBus>().Subscribe(BusKeys::OnAdLoadFaildLog, &owner, [&](const OnAdLoadFaildLog&) { ++failedLoads; });
    std::vector<std::string> replayed;
    Ads().OnAdAvailabilityChanged.Add(&owner, [&](std::string_view location, bool available) {
        replayed.push_back(fmt::format("{} {}", location, available));
    });
    // A new listener is told the current state of both locations as it is added, with no change
    // needed.
    EXPECT_THAT(replayed, ElementsAre("Rewarded false", "Interstitial false"));

    Object& offer = Scene::Current().Create("Offer");
    Button& button = offer.Add<Button>();
    offer.Add<AdButtonAvailability>();
    // Switched on by hand to show that the missing ad still turns it off.
    button.SetInteractable(true);
    tester.Wait(5);
    EXPECT_FALSE(button.Interactable());
    // Two networks times two locations, with one retry each inside the five seconds.
    EXPECT_EQ(failedLoads, 4) << "one retry for each network and location";

    Ask();
    EXPECT_EQ(outcomes, "failed ");
    tester.Wait(1);
    Shared<Sdks>().placements.hasFill = true;
    tester.Wait(6);
    // Only the second network has ads again, and a later retry is enough to bring the button back
    // without a new request.
    EXPECT_TRUE(button.Interactable());
}

TEST_F(AdsTest, TheSecondNetworkHeedsOnlyItsOwnPlacementsAndFailsBothOnAnErrorWithoutOne) {
    const AdProvider& provider = Provider("Adivery");
    const PlacementSdk& sdk = Shared<Sdks>().placements;
    // Events that name another placement must leave this provider's ads loaded. An error with no
    // placement could concern either, so below it fails both.
    sdk.OnClosed.Invoke(AdFormat::Rewarded, "another's", true);
    sdk.OnError.Invoke(PlacementSdk::Error{"another's", "No fill"});
    EXPECT_TRUE(provider.IsLoaded("Rewarded"));

    sdk.OnError.Invoke(std::nullopt);
    EXPECT_EQ(provider.GetState("Rewarded"), AdLoadState::Failed);
    EXPECT_EQ(provider.GetState("Interstitial"), AdLoadState::Failed);
}

}  // namespace
}  // namespace pellowin

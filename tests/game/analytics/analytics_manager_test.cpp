/*
 * Follows events from the analytics manager to four services, each of which keeps a journal of
 * what it was sent. Ordinary events are cleaned, queued and sent one a frame, or all at once when
 * the app goes to the background, while ad impressions skip the queue. A service that is not yet
 * up gets its first events later, and one that failed to start gets none. The last tests take the
 * attribution service alone and match its answers to the events that asked for them.
 */
#include "game/analytics/analytics_manager.h"
#include "game/analytics/analytics_types.h"
#include "game/analytics/sent_events.h"
#include "game/contracts/chest_type.h"
#include "game/frame/connect_sdks.h"
#include "platform/app_lifecycle.h"
#include "platform/sdk/sdks.h"
#include "support/scene_test.h"

namespace pellowin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(AnalyticsNamesTest, RewritesWhatAServiceWouldRefuse) {
    // Names are trimmed, and each character that is not allowed becomes an underscore, though the
    // last case in another script keeps its digit. A start with a digit, an underscore or a
    // reserved word gets the prefix; "gate" shows that "ga" alone is not reserved. The prefix
    // counts towards the 40 characters: 6 + 1 + 33.
    const std::pair<std::string, std::string> cases[] = {
        {" two words ", "two_words"},
        {"  ", "param"},
        {"9lives", "param_9lives"},
        {"_hidden", "param__hidden"},
        {"GA_id", "param_GA_id"},
        {"firebase id", "param_firebase_id"},
        {"gate", "gate"},
        {"aسطح۳", "a___۳"},
        {std::string(41, 'a'), std::string(40, 'a')},
        {"1" + std::string(39, 'a'), "param_1" + std::string(33, 'a')},
    };
    AnalyticsNames names("param", "param_");
    for (const auto& [given, expected] : cases) EXPECT_EQ(names.Normalize(given), expected);

    const std::string longest(40, 'a');
    const std::string stem(38, 'a');
    // The suffix must fit within the limit too, so the name is cut to 38 characters. As "_1" is
    // also taken, the result ends in "_2".
    EXPECT_EQ(names.NormalizeUnique(longest, {{longest, ""}, {stem + "_1", ""}}), stem + "_2");
}

class AnalyticsTest : public SceneTest {
protected:
    static Sdks& Connect() {
        AddAnalyticsTypes(Types());
        ConnectSdks();
        return Shared<Sdks>();
    }

    AnalyticsManager& Start(std::string_view settings = "appsFlyerDevKey: Key") {
        // The tripled braces give one literal pair around the settings, as in AnalyticsManager:
        // {appsFlyerDevKey: Key}.
        auto& manager = Spawn(fmt::format("AnalyticsManager: {{{}}}", settings)).Require<AnalyticsManager>();
        manager.Initialize();
        return manager;
    }

    /// With every service up, and what they sent meanwhile forgotten.
    AnalyticsManager& Started() {
        AnalyticsManager& manager = Start();
        RunFrames();
        for (SentEvents* sent : {&firebase, &designEvents, &attribution, &facebook}) sent->Take();
        return manager;
    }

    // Makes the manager send its queue at once, without waiting for frames.
    static void GoToBackground() { Shared<AppLifecycle>().SetPaused(true); }

    // Must stay above the journals: members are initialised in the order they are declared, and
    // the four below read from sdks.
    Sdks& sdks = Connect();
    SentEvents firebase{sdks.appAnalytics.journal};
    SentEvents designEvents{sdks.designEvents.journal};
    SentEvents attribution{sdks.attribution.journal};
    SentEvents facebook{sdks.appEvents.journal};
};

TEST_F(AnalyticsTest, EveryServiceGetsOneCleanEventAFrame) {
    AnalyticsManager& manager = Started();
    // "a b" cleans to a_b, which then clashes with the next key, so that one becomes a_b_1. The
    // other values cover each kind that turns into text, down to null as an empty one.
    manager.SendEvent("1st run", {{"a b", 1},
                                  {"a_b", 0.1f},
                                  {"flag", true},
                                  {"odd", NAN},
                                  {"list", std::vector{1, 2, 3}},
                                  {"kind", ChestType::Rare},
                                  {"none", nullptr}});
    // A blank name is dropped rather than replaced by a default.
    manager.SendEvent(" ");
    manager.SendEvent("Second");
    RunFrames();

    const std::string texts = " flag='true' odd='NaN' list='1,2,3' kind='Rare' none=''";
    for (SentEvents* sent : {&firebase, &designEvents, &facebook}) {
        EXPECT_THAT(sent->Take(), ElementsAre("event_1st_run a_b=1 a_b_1=0.1" + texts));
    }
    // This service takes its values as text only, so even the numbers come quoted.
    EXPECT_THAT(attribution.Take(), ElementsAre("event_1st_run a_b='1' a_b_1='0.1'" + texts));

    RunFrames(2);
    // "Second" had to wait for a later frame, as the first frame sent one event.
    EXPECT_THAT(firebase.Take(), ElementsAre("Second"));
}

TEST_F(AnalyticsTest, AFullQueueDropsItsOldestAndTheBackgroundFlushesIt) {
    AnalyticsManager& manager = Started();
    // The bound is inclusive: 257 events, n = 0 to 256, for 256 places. The oldest, n = 0, gives
    // way.
    for (int i = 0; i <= 256; ++i) manager.SendEvent("Event", {{"n", i}});
    GoToBackground();

    const std::vector<std::string> sent = firebase.Take();
    ASSERT_THAT(sent, SizeIs(256));
    EXPECT_EQ(sent.front(), "Event n=1");
}

TEST_F(AnalyticsTest, AProviderThatThrowsDisturbsNeitherTheCallerNorTheOthers) {
    AnalyticsManager& manager = Started();
    sdks.appAnalytics.journal.OnAppended.Add(&manager, [](auto&&...) { throw std::runtime_error("down"); });
    manager.SendEvent("Event");
    manager.LogAdImpression({.Currency = "USD"});
    RunFrames();

    EXPECT_THAT(facebook.Take(), SizeIs(2));
    // The impression's error comes first although the event was logged before it, because the
    // event waits for its frame.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Analytics provider 'FirebaseService' failed while logging ad impression: down",
                            "Analytics provider 'FirebaseService' failed while logging event 'Event': down"));
}

TEST_F(AnalyticsTest, AnImpressionIsCheckedCleanedAndSentAtOnce) {
    AnalyticsManager& manager = Started();
    manager.LogAdImpression({.Revenue = -1, .Currency = "USD"});
    manager.LogAdImpression({.Currency = "U5D"});
    // The currency is trimmed and put in capitals. With no placement given, the unit stands in for
    // it as it was written, spaces included, while the unit itself is trimmed.
    manager.LogAdImpression(
        {.Revenue = 0.5, .Network = " Net ", .AdUnit = " unit ", .Format = "F", .Currency = " usd "});

    EXPECT_THAT(TakeErrors(), ElementsAre("Analytics ad impression skipped: invalid revenue '-1'.",
                                          "Analytics ad impression skipped: invalid currency 'U5D'."));
    // No frame has run since the calls, so the impression did not go through the queue.
    EXPECT_THAT(firebase.Take(), ElementsAre("ad_impression ad_platform='unknown' ad_source='Net' ad_unit_name='unit' "
                                             "placement=' unit ' ad_format='F' value=0.5 currency='USD'"));
    EXPECT_THAT(facebook.Take(), ElementsAre("AdImpression ad_network='Net' ad_unit='unit' placement=' unit ' "
                                             "ad_type='F' ad_platform='unknown' fb_currency='USD' value_to_sum=0.5"));
    EXPECT_THAT(attribution.Take(), IsEmpty());
}

TEST_F(AnalyticsTest, SlowServicesGetTheFirstEventsOnceTheyAreUp) {
    AnalyticsManager& manager = Start();
    for (int i = 1; i <= 65; ++i) manager.SendEvent("Early", {{"n", i}});
    GoToBackground();
    // The flush has emptied the manager's queue, but this service is not up yet and holds its
    // share back.
    EXPECT_THAT(facebook.Take(), IsEmpty());
    RunFrames();

    const std::vector<std::string> sent = facebook.Take();
    ASSERT_THAT(sent, SizeIs(65));
    // The service's own queue keeps the first 64 and drops the 65th, the reverse of the manager's
    // queue. With activate_app in front that makes 65.
    EXPECT_THAT((std::array{sent[0], sent[1], sent[64]}), ElementsAre("activate_app", "Early n=1", "Early n=64"));
    EXPECT_THAT(firebase.Take(), testing::IsSupersetOf({"appsflyer_init_success sdk_version='1.0.0'", "Early n=1",
                                                        "appsflyer_start_success sdk_version='1.0.0'"}));
}

TEST_F(AnalyticsTest, ServicesThatFailToStartAreSentNothing) {
    // Set before Start(), as the manager connects to the services during its initialisation.
    sdks.appAnalytics.dependencies.status = AppAnalyticsSdk::DependencyStatus::UnavailableDisabled;
    sdks.appEvents.canStart = false;
    Start().SendEvent("Event");
    RunFrames(2);

    EXPECT_THAT(firebase.Take(), IsEmpty());
    EXPECT_THAT(facebook.Take(), IsEmpty());
    // A service that did start still gets the event while two others are down.
    EXPECT_THAT(designEvents.Take(), ElementsAre("Event"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Could not resolve all Firebase dependencies: UnavailableDisabled",
                                          "Failed to Initialize Facebook SDK"));
}

TEST_F(AnalyticsTest, AppEventsWaitForConsentAndActivateOnce) {
    AnalyticsManager& manager = Start("appsFlyerDevKey: Key, defaultCanCollectAppEvents: false");
    manager.SendEvent("Withheld");
    RunFrames(2);
    EXPECT_TRUE(sdks.appEvents.privacy.limitEventUsage);

    // The first value lets events be collected, the second withholds the advertiser id.
    manager.SetTrackingConsent(true, false);
    GoToBackground();
    Shared<AppLifecycle>().SetPaused(false);
    // The event sent before consent is lost, not held back for later, and returning from the
    // background does not activate a second time.
    EXPECT_THAT(facebook.Take(), ElementsAre("activate_app"));
    EXPECT_FALSE(sdks.appEvents.privacy.collectAdvertiserId);
}

class AttributionTest : public AnalyticsTest {
protected:
    void Log(AppsFlyerService& service, std::string_view name) {
        // One recorder serves both callbacks, with the outcome bound as its first argument. An
        // empty error leaves a trailing space, as in "sent First 200 ".
        const auto note = [this](std::string_view outcome, const AppsFlyerEventResult& result) {
            results.push_back(
                fmt::format("{} {} {} {}", outcome, result.EventName, result.StatusCode, result.ErrorDescription));
        };
        service.LogEvent(name, {}, std::bind_front(note, "sent"), std::bind_front(note, "failed"));
    }

    std::vector<std::string> results;
};

TEST_F(AttributionTest, AnswersAreMatchedToEventsInOrder) {
    AppsFlyerService& service = *Started().AppsFlyerProvider();
    // The response is changed between the calls with no frame run, so each event keeps the answer
    // that was set when it was sent.
    Log(service, "First");
    sdks.attribution.response = {400, "Bad"};
    Log(service, "Second");
    sdks.attribution.response.reset();
    Log(service, "Third");
    // A blank name fails within the call, which is why its result comes first below.
    Log(service, " ");
    RunFrames();
    Log(service, "Last");
    // No frame has run since "Last", so its answer is still due and disposal must report it as
    // failed.
    service.Dispose();

    EXPECT_THAT(results,
                ElementsAre("failed  -1 Event name is empty.", "sent First 200 ", "failed Second 400 Bad",
                            "failed Third -1 AppsFlyer returned an invalid in-app event response.",
                            "failed Last -1 AppsFlyer service was disposed before the event response arrived."));
}

TEST_F(AttributionTest, AfterAFailedStartEventsQueueUpToTheLimitUntilALaterOne) {
    AppsFlyerService& service = *Start("").AppsFlyerProvider();
    // The queue holds 64, so only the last of the 65 is refused, and that is the one result so
    // far.
    for (int i = 0; i < 65; ++i) Log(service, "Early");
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre("AppsFlyer was not initialized: The developer key is missing."));
    EXPECT_THAT(firebase.Take(),
                Contains("appsflyer_init_fail error_description='The developer key is missing.' sdk_version='1.0.0'"));
    EXPECT_THAT(results, ElementsAre("failed Early -1 AppsFlyer event queue is full."));

    // With a key supplied, a second start succeeds and sends all 64 that were waiting.
    service.Setup(nullptr, "Key");
    service.Initialize();
    RunFrames();
    EXPECT_THAT(results, Contains("sent Early 200 ").Times(64));
}

}  // namespace
}  // namespace pellowin

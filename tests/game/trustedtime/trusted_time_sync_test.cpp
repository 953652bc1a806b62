/*
 * Covers the sync itself: the round trip, retries, the choice of server, reachability, cancelling,
 * events and the startup component. The fixture wraps the simulated network's handler, so that
 * each request and its time are recorded before it is failed or passed on to the honest server.
 * Most tests set up the configuration or the network first and then restart the service, because
 * they look at a sync from its beginning.
 */
#include "game/trustedtime/trusted_time_types.h"
#include "platform/app_lifecycle.h"
#include "support/trusted_time_test.h"

namespace pellowin {
namespace {

using namespace std::chrono_literals;
using Reason = TrustedTimeSyncFailureReason;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

class SyncTest : public TrustedTimeTest {
protected:
    SyncTest() {
        // The old handler is captured before the new one is assigned, so that calls are passed on
        // to it and not back to this lambda.
        network.handler = [this, honest = network.handler](const HttpRequest& request) {
            requests.push_back(request);
            // Elapsed time, not wall time, so the gaps between retries stay right whatever the
            // wall clock does.
            requestTimes.push_back(device.clock->ElapsedRealtimeMs());
            if (request.url.starts_with("http://dead/"))
                return HttpResponse::Failed(HttpResult::ConnectionError, error);
            return honest(request);
        };
    }

    SimulatedNetwork& network = *device.network;
    std::string error;
    std::vector<HttpRequest> requests;
    std::vector<std::int64_t> requestTimes;
};

TEST_F(SyncTest, AVerifiedAnswerAllowsForHalfTheRoundTrip) {
    network.latency = 3000ms;
    Restart();
    std::vector<std::string_view> events;
    TrustedTime::OnQualityChanged().Add(Owner::Forever(), [&](auto quality) { events.push_back(NameOf(quality)); });
    TrustedTime::OnSyncCompleted().Add(Owner::Forever(), [&](auto) { events.push_back("completed"); });

    const TrustedTimeSyncResult result = Sync();
    // Half of the 3000 ms round trip is allowed for, and the same 1500 ms is the error that
    // remains.
    EXPECT_EQ(result.UnixTimeMilliseconds, SimulatedClock::kStartUnixMs + 1500);
    EXPECT_EQ(result.EstimatedError, 1500ms);
    EXPECT_EQ(EconomyNow(), device.clock->TrueUnixMs());
    // The order is part of the contract: listeners hear of the verified quality before the sync
    // completes, and of the anchored one after it.
    EXPECT_THAT(events, ElementsAre("ServerVerified", "completed", "ServerAnchored"));

    // The limit is inclusive: 3000 ms was accepted above and 3001 ms is refused.
    network.latency = 3001ms;
    EXPECT_EQ(Sync().FailureReason, Reason::RoundTripTooHigh);
    EXPECT_TRUE(EconomyNow()) << "a failed sync keeps the anchor";
}

TEST_F(SyncTest, ConnectionFailuresAreNamedAndRetriedWithBackoff) {
    using enum TrustedTimeUserActionKind;
    config.ServerUrls = {"http://dead/"};
    // The failures differ only in their error text, from which the reason is derived. Text that
    // says nothing falls back to NetworkError. Only a TLS failure sends the user to the device's
    // clock.
    const std::tuple<const char*, Reason, TrustedTimeUserActionKind> cases[] = {
        {"Resolving timed out", Reason::Timeout, CheckNetworkConnection},
        {"Couldn't resolve host name", Reason::DnsError, CheckNetworkConnection},
        {"SSL connect error", Reason::TlsError, CheckDeviceClock},
        {"", Reason::NetworkError, CheckNetworkConnection},
    };
    for (const auto& [text, reason, action] : cases) {
        error = text;
        requestTimes.clear();
        Restart();
        std::vector<TrustedTimeUserActionKind> actions;
        TrustedTime::OnUserActionRequired().Add(Owner::Forever(), [&](auto asked) { actions.push_back(asked.Kind); });

        EXPECT_EQ(Sync().FailureReason, reason);
        EXPECT_THAT(actions, ElementsAre(action));
        // One attempt and two retries. The pauses double from 250 to 500 ms, and the upper bounds
        // leave about a tenth of a second of slack.
        ASSERT_EQ(requestTimes.size(), 3u);
        EXPECT_THAT(requestTimes[1] - requestTimes[0], AllOf(Ge(250), Le(360)));
        EXPECT_THAT(requestTimes[2] - requestTimes[1], AllOf(Ge(500), Le(620)));
    }
}

TEST_F(SyncTest, TheServerThatAnsweredIsAskedFirstAndGivenMoreTime) {
    // The blank entry and the padded repeat of the first URL must not lead to requests, so the
    // first sync asks two servers and not four.
    config.ServerUrls = {"http://dead/", " ", " http://dead/ ", "http://live/?region=1"};
    Restart();
    Sync();
    Sync();
    // The nonce is 32 lowercase hex digits. It follows a `?`, or an `&` when the URL already has a
    // query. The brackets keep the regular expression from reading `?` as an operator.
    const auto asked = [](const std::string& prefix, std::chrono::seconds timeout) {
        return AllOf(testing::Field(&HttpRequest::url, testing::MatchesRegex(prefix + "nonce=[0-9a-f]{32}")),
                     testing::Field(&HttpRequest::timeout, timeout));
    };
    // The second sync starts with the live server, skips the dead one, and allows 10 s instead of
    // 2 s.
    EXPECT_THAT(requests, ElementsAre(asked("http://dead/[?]", 2s), asked("http://live/[?]region=1&", 2s),
                                      asked("http://live/[?]region=1&", 10s)));
}

TEST_F(SyncTest, WithoutANetworkOnlyLoopbackIsAsked) {
    network.online = false;
    Restart();
    EXPECT_EQ(Sync().FailureReason, Reason::NetworkUnavailable);

    config.ServerUrls.push_back("http://127.0.0.1/");
    Restart();
    // This message comes from an attempted connection, so the loopback URL was asked although the
    // network is down.
    EXPECT_EQ(Sync().Message, "Couldn't connect to server");
}

TEST_F(SyncTest, ALoopbackServerIsAskedAgainOnReturnEvenWithoutANetwork) {
    network.online = false;
    config.ServerUrls = {"http://127.0.0.1/"};
    Restart();
    // The reachability passed in still says offline. The true result shows that a sync was made
    // all the same.
    EXPECT_TRUE(Await(TrustedTime::HandleNetworkReachabilityChangedAsync(network.Reachability())).Result);
}

TEST_F(SyncTest, TimeUpdatesComeWithASyncANewGradeAndEachInterval) {
    Restart();
    int updates = 0;
    TrustedTime::Service().TimeUpdated.Add(Owner::Forever(), [&](const TrustedTimeSnapshot&) { ++updates; });
    // Asking for a snapshot is what lets the service notice the new time. The count is reset on
    // reading, so each call reports only its own updates.
    const auto updatesAfter = [&](std::chrono::milliseconds time) {
        device.clock->Advance(time);
        TrustedTime::GetSnapshot();
        return std::exchange(updates, 0);
    };

    Sync();
    EXPECT_EQ(updatesAfter(0ms), 2) << "verified, then anchored";
    // Updates come once per second: 999 ms bring none, and the next millisecond brings one.
    EXPECT_EQ(updatesAfter(999ms), 0);
    EXPECT_EQ(updatesAfter(1ms), 1);
    device.clock->ShiftWallClock(-1h);
    EXPECT_EQ(updatesAfter(0ms), 1) << "a signal";
}

TEST_F(SyncTest, ComingBackSyncsOnceAndOnlyWhenNeeded) {
    const auto leaveAndReturn = [] {
        Shared<AppLifecycle>().SetPaused(true);
        Shared<AppLifecycle>().SetPaused(false);
    };
    // Starts offline, so that the first sync has to come from the network's return.
    network.online = false;
    Restart();
    network.online = true;
    RunSeconds(1);
    EXPECT_TRUE(EconomyNow());

    leaveAndReturn();
    RunSeconds(1);
    // Still the one request from before: a fresh anchor makes a sync on return unnecessary.
    EXPECT_EQ(requests.size(), 1u);

    // Past the 24 hours that an anchor lasts, so a sync is needed. Returning twice in a row must
    // still cost only one request.
    device.clock->Advance(25h);
    leaveAndReturn();
    leaveAndReturn();
    RunSeconds(1);
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_TRUE(EconomyNow());
}

TEST_F(SyncTest, CancellingARequestIsAResultButCancellingAWaitIsNot) {
    config.ServerUrls = {"http://dead/"};
    Restart();
    // Stops the sync straight after its start, before any frame has run.
    const auto cancelAtOnce = [&] {
        std::stop_source source;
        const TrustedTimeTask task = TrustedTime::Service().SyncAsync(source.get_token());
        source.request_stop();
        return Await(task);
    };
    // The dead server fails at once, so the sync is already waiting to retry, and cancelling that
    // wait cancels the task itself.
    EXPECT_TRUE(cancelAtOnce().IsCanceled);
    // Now the request is still under way when the stop comes, and the task completes with
    // Cancelled as its reason.
    network.latency = 1s;
    EXPECT_EQ(cancelAtOnce().Result.value().FailureReason, Reason::Cancelled);
    // One request per call, so neither sync retried after it was stopped.
    EXPECT_EQ(requests.size(), 2u);
}

TEST_F(SyncTest, WithoutAVerifierOnlyUnsignedTimeIsAccepted) {
    // No verifier is passed here, so even an honest signature cannot be confirmed and the answer
    // is refused.
    EXPECT_EQ(Await(TrustedTime::InitializeAsync(config)).Result.value().FailureReason, Reason::InvalidSignature);
    config.RequireSignedServerTime = false;
    EXPECT_TRUE(Await(TrustedTime::InitializeAsync(config)).Result.value().Success);
}

TEST_F(SyncTest, TheStartupComponentRunsTheClockFromItsSettings) {
    // The types have to be registered before the settings and the spawned component name them.
    AddTrustedTimeTypes(Types());
    // The doubled braces stand for single ones in the format string. The one real placeholder
    // takes the server's public key.
    AddData("Settings", fmt::format(R"(
type: TrustedTimeRuntimeSettings
Config: {{ServerUrls: ["http://live/"], ServerPublicKeys: [{{KeyId: local, PublicKeyBase64: "{}"}}]}}
SignatureVerifier: {{type: Ed25519SignatureVerifierAsset}}
ResetServiceWhenDestroyed: true)",
                                    server.PublicKeyBase64()));
    Object& host = Spawn("TrustedTimeStartup: {Settings: Settings}");
    Sync();
    // Other messages may be logged as well, but these two must be among them.
    EXPECT_THAT(logged, testing::IsSupersetOf({
                            "Trusted Time initialized. Quality: ServerAnchored, UTC: 2026-01-01 09:00:00Z",
                            "Trusted Time sync completed. RTT: 0ms.",
                        }));
    host.Destroy();
    // The object is given frames to be destroyed in, and the settings ask for the service to be
    // reset along with it.
    RunFrames();
    EXPECT_FALSE(TrustedTime::IsInitialized());
}

}  // namespace
}  // namespace pellowin

/*
 * Checks that start-up waits for the time server, but only within a budget, and that a late answer
 * still takes effect. The fixture starts the sync against an in-process server with a chosen
 * latency and returns the waiting routine; the tests advance time and then look at that routine,
 * the log and the economy clock.
 */
#include "app/trusted_time_bootstrap.h"
#include "game/trustedtime/trusted_time_clock.h"
#include "game/trustedtime/trusted_time_types.h"
#include "support/scene_test.h"
#include "timeserver/time_server.h"

namespace pellowin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StartsWith;

/// Runs on the shipped settings, with the server named through the environment.
class TrustedTimeBootstrapTest : public SceneTest {
protected:
    RoutineHandle StartWithLatency(std::chrono::milliseconds latency) {
        AddTrustedTimeTypes(Types());
        ServeTimeInProcess(device);
        // Set before the sync starts, so that the very first request already meets this latency.
        device.network->latency = latency;
        bootstrap.StartTrustedTimeInitialization();
        return StartRoutine(&bootstrap, bootstrap.WaitForTrustedTimeBootstrapBudget());
    }

    TrustedTimeBootstrap bootstrap;
};

TEST_F(TrustedTimeBootstrapTest, APromptServerOpensTheEconomyGateDuringStartUp) {
    const RoutineHandle wait = StartWithLatency(1s);
    RunSeconds(1.1);
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_THAT(logged, ElementsAre("Trusted Time initialized. Quality: ServerAnchored, UTC: 2026-01-01 09:00:01Z"));
    EXPECT_TRUE(TrustedTimeClock::TryGetEconomyUtcNow());
}

TEST_F(TrustedTimeBootstrapTest, ASlowServerHoldsStartUpOnlyForTheBudget) {
    // The budget ends between 2.4 and 2.6 seconds, before the answer at 2.9; the run on to 3.6
    // seconds shows that the sync goes on after the wait has given up.
    const RoutineHandle wait = StartWithLatency(2900ms);
    RunSeconds(2.4);
    EXPECT_TRUE(wait.IsRunning());
    RunSeconds(0.2);
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_FALSE(TrustedTimeClock::TryGetEconomyUtcNow());

    RunSeconds(1);
    EXPECT_THAT(logged, ElementsAre(StartsWith("Trusted Time is still syncing"),
                                    StartsWith("Trusted Time initialized. Quality: ServerAnchored")));
}

}  // namespace
}  // namespace pellowin

/*
 * Sends made-up reports to the crash reporter and a sample event to the app events SDK, each from
 * an action run by hand. Both crash tests first go through one helper that marks the report, then
 * chain their exception onto the reporter it returns. The SDKs are shared, so whatever is set on
 * them here holds outside these components too.
 */
#include "game/devtools/testers/report_testers.h"

#include "core/log.h"
#include "engine/scene/scene.h"
#include "platform/device.h"
#include "platform/sdk/sdks.h"

namespace pellowin {
namespace {

CrashReporter& AnnounceTest(std::string type, std::string line) {
    CrashReporter& reporter = Shared<Sdks>().crashReporter;
    reporter.SetCustomKey("test_type", std::move(type));
    reporter.Log(std::move(line));
    return reporter;
}

}  // namespace

void CrashlyticsTest::Actions(ActionList& actions) {
    actions.Add("SendNonFatalTest", SendNonFatalTest);
    actions.Add("ForceFatalCrash", ForceFatalCrash);
}

void CrashlyticsTest::SendNonFatalTest() {
    AnnounceTest("non_fatal", "Sending non-fatal Crashlytics test.")
        .LogException(std::runtime_error("Crash reporter test: non-fatal"));
    Log::Info("Non-fatal exception sent. Restart app if it does not appear quickly.");
}

void CrashlyticsTest::ForceFatalCrash() {
    AnnounceTest("fatal_crash", "Forcing fatal Crashlytics test crash.")
        .LogUncaughtException(std::runtime_error("Crash reporter test: fatal"));
}

void CrashlyticsTest::OnCreate() {
    Shared<Sdks>().appAnalytics.logLevel = AppAnalyticsSdk::Verbosity::Debug;
}

void FacebookTest::SendFakeTest() {
    Log::Info("Facebook Try SendFakeTest");
    AppEventsSdk& sdk = Shared<Sdks>().appEvents;
    // An SDK that is not initialised gets no event; the error line is then the only result.
    if (!sdk.IsInitialized()) return Log::Error("Facebook SDK init failed.");
    sdk.LogAppEvent("test_event", std::nullopt,
                    {{"source", "test_scene"}, {"build", std::string(Shared<Device>().app.version)}});
    Log::Info("Facebook test event sent.");
}

}  // namespace pellowin

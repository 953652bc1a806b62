/*
 * Starts the trusted clock's sync, holds boot for a limited time and reports the outcome once. The
 * start must come before the wait, which returns at once when there is no task. The wait polls the
 * task each frame, then hands it to a monitor routine that logs the result, even long after the
 * wait has ended.
 */
#include "app/trusted_time_bootstrap.h"

#include "core/log.h"
#include "engine/assets/assets.h"
#include "game/trustedtime/trusted_time.h"
#include "game/trustedtime/trusted_time_runtime_settings.h"

namespace pellowin {

void TrustedTimeBootstrap::StartTrustedTimeInitialization() {
    // A repeated call keeps the task it has, while a call after missing settings tries the load
    // again.
    if (trustedTimeInitializeTask) return;
    const auto* settings =
        Shared<Assets>().TryLoad<TrustedTimeRuntimeSettings>("TrustedTime/TrustedTimeRuntimeSettings");
    if (!settings) {
        Log::Error("Bootstrapper: TrustedTimeRuntimeSettings is missing from Resources/TrustedTime.");
        return;
    }
    trustedTimeInitializeTask = settings->InitializeTrustedTime();
}

Routine TrustedTimeBootstrap::WaitForTrustedTimeBootstrapBudget(Seconds seconds) {
    if (!trustedTimeInitializeTask) co_return;
    const double deadline = Time::RealNow() + seconds;
    while (!trustedTimeInitializeTask->IsCompleted && Time::RealNow() < deadline) co_await NextFrame();

    if (!trustedTimeInitializeTask->IsCompleted) {
        Log::Warning(
            "Trusted Time is still syncing; continuing boot with economy features locked until trusted time is "
            "available.");
    }
    // Needed after an early finish too: the monitor then finds the task completed and goes on to
    // the log.
    StartRoutine(this, MonitorTrustedTimeInitialization());
}

Routine TrustedTimeBootstrap::MonitorTrustedTimeInitialization() {
    while (!trustedTimeInitializeTask->IsCompleted) co_await NextFrame();
    LogTrustedTimeInitializationResult();
}

void TrustedTimeBootstrap::LogTrustedTimeInitializationResult() {
    // The exchange sets the flag as it tests it, so a second wait, with its own monitor, logs
    // nothing more.
    if (std::exchange(trustedTimeCompletionLogged, true)) return;
    if (trustedTimeInitializeTask->Failure) {
        Log::Error("{}", *trustedTimeInitializeTask->Failure);
    } else if (trustedTimeInitializeTask->IsCanceled) {
        Log::Warning("Trusted Time initialization was canceled.");
    } else {
        TrustedTime::LogInitialized();
    }
}

}  // namespace pellowin

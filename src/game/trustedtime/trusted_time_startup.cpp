/*
 * Runs the trusted clock's start-up from a component's life cycle. `Initialize` checks the
 * settings, keeps the task and starts a routine that polls it each frame. Only when that task ends
 * without cancellation or exception is `initialized` set, and log handlers follow if the settings
 * ask for them. Destruction cancels pending work first, then flushes and optionally resets the
 * service.
 */
#include "game/trustedtime/trusted_time_startup.h"

#include "core/log.h"
#include "engine/scene/scene.h"
#include "game/trustedtime/trusted_time.h"

namespace pellowin {

void TrustedTimeStartup::OnCreate() {
    if (Settings && Settings->InitializeOnCreate) Initialize();
}

void TrustedTimeStartup::OnDestroy() {
    destroyCancellation.request_stop();
    // The flag also proves that `CheckSettings` passed, so `Settings` can be used below without a
    // null test.
    if (!initialized) return;
    TrustedTime::Flush();
    if (Settings->ResetServiceWhenDestroyed) TrustedTime::ResetService();
}

void TrustedTimeStartup::Initialize() {
    // The task doubles as the guard. Rejected settings fill it too, so a later call does not try
    // again.
    if (InitializeTask) return;
    if (!CheckSettings()) {
        // Whoever polls the task sees it ended, with neither a failure nor a result.
        InitializeTask = CompletedTrustedTimeTask();
        return;
    }
    InitializeTask = Settings->InitializeTrustedTime(destroyCancellation.get_token());
    // Must follow the assignment above, since the routine dereferences `InitializeTask`.
    StartRoutine(AwaitInitialization());
}

bool TrustedTimeStartup::CheckSettings() const {
    if (!Settings) {
        Log::Error("TrustedTimeStartup requires a TrustedTimeRuntimeSettings asset.");
        return false;
    }
    if (Settings->Config.RequireSignedServerTime && !Settings->SignatureVerifier) {
        Log::Error("TrustedTimeStartup requires a signature verifier asset when signed server time is required.");
        return false;
    }
    return true;
}

Routine TrustedTimeStartup::AwaitInitialization() {
    while (!InitializeTask->IsCompleted) co_await NextFrame();
    if (InitializeTask->IsCanceled) co_return;
    // This holds an exception's message. A first sync that merely failed is in `Result`, and still
    // counts as initialized.
    if (InitializeTask->Failure) {
        Log::Error("Trusted Time initialization failed: {}", *InitializeTask->Failure);
        co_return;
    }
    initialized = true;
    if (!Settings->LogRuntimeEvents) co_return;
    SubscribeLogHandlers();
    TrustedTime::LogInitialized();
}

void TrustedTimeStartup::SubscribeLogHandlers() {
    TrustedTime::OnSyncCompleted().Add(this, [](const TrustedTimeSyncResult& result) {
        if (result.Success) {
            Log::Info("Trusted Time sync completed. RTT: {}ms.", result.RoundTripTimeMs);
        } else {
            Log::Warning("Trusted Time sync failed: {} - {}", NameOf(result.FailureReason), result.Message);
        }
    });
    TrustedTime::OnTamperDetected().Add(this, [](const TamperSignal& signal) {
        Log::Warning("Trusted Time tamper signal: {} - {}", NameOf(signal.Kind), signal.Message);
    });
    TrustedTime::OnQualityChanged().Add(
        this, [](TrustedTimeQuality quality) { Log::Info("Trusted Time quality changed: {}", NameOf(quality)); });
    TrustedTime::OnUserActionRequired().Add(this, [](const TrustedTimeUserAction& action) {
        Log::Warning("Trusted Time user action required: {} - {}", NameOf(action.Kind), action.Message);
    });
}

}  // namespace pellowin

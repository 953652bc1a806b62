/*
 * Obtains the time from a server, anchors it to the device's elapsed-time clock and answers later
 * queries from that anchor. Initialize loads the saved state, publishes a first snapshot and may
 * go on to Sync, which repeats AttemptSync while another try can help. AnchorOnAnswer validates an
 * answer and saves the new anchor. New snapshots pass through SetSnapshot, which decides what
 * events they raise. The work runs as routines that can wait across frames, while the caller
 * follows it through a shared task.
 */
#include "game/trustedtime/trusted_time_service.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/trustedtime/anchor/android_time_provider.h"
#include "game/trustedtime/server/nonce_provider.h"
#include "game/trustedtime/server/server_response_validation.h"
#include "game/trustedtime/server/web_request_server_time_provider.h"
#include "game/trustedtime/signature/signature_verifier.h"

namespace pellowin {
namespace {

using Reason = TrustedTimeSyncFailureReason;
using Result = TrustedTimeSyncResult;

// Bounds the shift in ComputeRetryDelayMs to a factor of 1024, however many attempts are
// configured.
constexpr int kMaxBackoffDoublings = 10;

// The clock, the storage and the protector are required, while the verifier and the nonce provider
// have defaults. The network and the server provider may both be missing; a sync then fails with a
// message.
TrustedTimeDependencies Complete(TrustedTimeDependencies parts) {
    if (!parts.PlatformClock) throw std::invalid_argument("PlatformClock");
    if (!parts.Storage) throw std::invalid_argument("Storage");
    if (!parts.StateProtector) throw std::invalid_argument("StateProtector");

    // Static, because the dependency is a plain pointer whose target must outlive the service.
    static const RejectingSignatureVerifier rejectingVerifier;
    if (!parts.SignatureVerifier) parts.SignatureVerifier = &rejectingVerifier;
    if (!parts.NonceProvider) parts.NonceProvider = std::make_shared<DefaultNonceProvider>();
    return parts;
}

// Parameters are taken by value, since a coroutine keeps its own copies of them while references
// could dangle after the first wait. Exceptions end here and become part of the task's state.
Routine RunAsTask(std::shared_ptr<TrustedTimeTaskState> task, Routine work) {
    try {
        co_await work;
    } catch (const OperationCanceled&) {
        task->IsCanceled = true;
    } catch (const std::exception& error) {
        task->Failure = error.what();
    }
    // Set last, so that whoever sees it finds the result, the cancellation or the failure already
    // in place.
    task->IsCompleted = true;
}

/// Starts the routine that `makeWork` makes, given the place for the task's result.
template <class MakeWork>
TrustedTimeTask StartTask(Owner owner, MakeWork makeWork) {
    const auto task = std::make_shared<TrustedTimeTaskState>();
    // The work writes straight into the task's state, which RunAsTask keeps alive until the work
    // has ended.
    StartRoutine(owner, RunAsTask(task, makeWork(task->Result)));
    return task;
}

/// In real time, so that it also ends while the game is paused.
Routine Delay(std::int64_t milliseconds, std::stop_token cancellation) {
    const double end = Time::RealNow() + std::chrono::duration<double>(std::chrono::milliseconds(milliseconds)).count();
    // A delay of 0 or less falls through without waiting for a frame or looking at the token.
    while (Time::RealNow() < end) {
        co_await NextFrame();
        ThrowIfCanceled(cancellation);
    }
}

/// Another attempt can mend a bad connection or a slow answer, but not an answer that is wrong.
bool ShouldRetrySync(const Result& failure, int attemptIndex, int attempts) {
    const Reason reason = failure.FailureReason;
    // Depends on the order of the enum: a reason inserted between NetworkError and
    // RoundTripTooHigh would be retried too.
    const bool mayPass =
        (reason >= Reason::NetworkError && reason <= Reason::RoundTripTooHigh) || reason == Reason::ResponseExpired;
    // With 3 attempts, those with index 0 and 1 may be followed by another, the one with index 2
    // not.
    return mayPass && attemptIndex + 1 < attempts;
}

}  // namespace

TrustedTimeService::TrustedTimeService(TrustedTimeDependencies parts)
    : dependencies(Complete(std::move(parts))),
      anchor(config, dependencies.PlatformClock, dependencies.Storage, dependencies.StateProtector) {}

TrustedTimeTask TrustedTimeService::InitializeAsync(TrustedTimeConfig newConfig, std::stop_token cancellation) {
    config = std::move(newConfig);
    // The lambda may capture by reference, because StartTask calls it before this function
    // returns.
    return StartTask(this, [&](Outcome& outcome) { return Initialize(cancellation, outcome); });
}

TrustedTimeTask TrustedTimeService::SyncAsync(std::stop_token cancellation) {
    return StartTask(this, [&](Outcome& outcome) { return Sync(cancellation, outcome); });
}

TrustedTimeTask TrustedTimeService::SyncAfterNetworkReachabilityChangeAsync(NetworkReachability reachability,
                                                                            std::stop_token cancellation) {
    // While such a sync is waiting or running, further changes start nothing and get a completed
    // task.
    if (networkReachabilitySync && !networkReachabilitySync->IsCompleted) return CompletedTrustedTimeTask();
    networkReachabilitySync =
        StartTask(this, [&](Outcome& outcome) { return SyncAfterNetworkChange(reachability, cancellation, outcome); });
    return networkReachabilitySync;
}

TrustedTimeSnapshot TrustedTimeService::GetSnapshot() {
    // After a rejected state the stored snapshot is returned as it is, until a verified answer
    // clears the flag or a new initialization loads a valid state.
    if (isInitialized && !loadedInvalidState) SetSnapshot(anchor.EvaluateCurrentSnapshot(), /*forceEvents=*/false);
    return snapshot;
}

Routine TrustedTimeService::Initialize(std::stop_token cancellation, Outcome& outcome) {
    ConfigureServerProviderFromConfig();
    anchor.CaptureLocalMonotonicAnchor();
    const std::int64_t wall = dependencies.PlatformClock->WallClockUnixMs();
    // The seed serves only to vary the retry delays.
    retryJitterRandom = Rng(static_cast<std::uint64_t>(wall));

    const std::optional<TamperSignal> rejection = anchor.LoadState();
    loadedInvalidState = rejection.has_value();
    if (rejection) {
        // The snapshot below carries the same signal, which PublishTamper then drops as already
        // told.
        PublishTamper(*rejection);
        SetSnapshot({wall, TrustedTimeQuality::Tampered, kUnboundedError, true, {*rejection}});
    } else {
        SetSnapshot(anchor.EvaluateCurrentSnapshot());
    }
    // Set after the first snapshot, so that a listener that calls GetSnapshot during its events
    // gets the stored one, and before the sync, so that time is available while a server is being
    // asked.
    isInitialized = true;

    if (config.AutoSyncOnInitialize && ServerProvider()) co_await Sync(cancellation, outcome);
}

void TrustedTimeService::ConfigureServerProviderFromConfig() {
    // A provider that was passed in takes precedence over one made from the settings.
    if (dependencies.ServerProvider || !dependencies.Network) return;
    auto settings = WebRequestServerTimeProvider::Settings::From(config);
    if (settings.ServerUrls.empty()) {
        ownedServerProvider.reset();
    } else if (!ownedServerProvider || ownedServerProvider->GetSettings() != settings) {
        // Reached only when the settings differ. Otherwise the old provider stays, and with it its
        // memory of the server that answered last.
        ownedServerProvider = std::make_shared<WebRequestServerTimeProvider>(std::move(settings), dependencies.Network);
    }
}

std::shared_ptr<ITrustedTimeServerProvider> TrustedTimeService::ServerProvider() const {
    return dependencies.ServerProvider ? dependencies.ServerProvider : ownedServerProvider;
}

/// One on this machine needs no network.
bool TrustedTimeService::CanReachAServer(NetworkReachability reachability) const {
    return ServerProvider() &&
           (reachability != NetworkReachability::NotReachable || std::ranges::any_of(config.ServerUrls, IsLoopbackUrl));
}

Routine TrustedTimeService::SyncAfterNetworkChange(NetworkReachability reachability, std::stop_token cancellation,
                                                   Outcome& outcome) {
    const bool canSync = isInitialized && config.AutoSyncOnNetworkReachabilityChange && CanReachAServer(reachability);
    // A time that is already good enough makes a network change cost no request.
    if (!canSync || GetSnapshot().IsAtLeast(TrustedTimeQuality::ServerAnchored)) co_return;
    // The task is still incomplete during this wait, so a connection that flickers leads to one
    // sync, not several.
    co_await Delay(config.NetworkChangeSyncDelayMs, cancellation);
    co_await Sync(cancellation, outcome);
}

Routine TrustedTimeService::Sync(std::stop_token cancellation, Outcome& outcome) {
    // This share keeps the provider alive across the waits, even if another initialization
    // replaces the owned one.
    const std::shared_ptr<ITrustedTimeServerProvider> provider = ServerProvider();
    if (!provider) {
        outcome = Result::Failed(Reason::NetworkError, "No trusted time server provider is configured.");
        PublishSync(*outcome);
        co_return;
    }

    Result result;
    // The limit is tested after the attempt, so there is one attempt even when SyncAttempts is 0
    // or less.
    for (int attempt = 0;; ++attempt) {
        // Cancellation noticed here or in Delay leaves Sync by exception, without a sync event,
        // and marks the task as canceled. Within a request it becomes a failed result instead.
        ThrowIfCanceled(cancellation);
        co_await AttemptSync(provider, cancellation, result);
        if (!ShouldRetrySync(result, attempt, config.SyncAttempts)) break;
        co_await Delay(ComputeRetryDelayMs(attempt), cancellation);
    }

    // Set before the result is published, so that listeners of SyncCompleted find the new time in
    // place.
    if (result.Success) SetSnapshot({result.UnixTimeMilliseconds, result.Quality, result.EstimatedError, false});
    PublishSync(result);
    if (!result.Success) SetSnapshot(anchor.EvaluateCurrentSnapshot());
    outcome = std::move(result);
}

Routine TrustedTimeService::AttemptSync(std::shared_ptr<ITrustedTimeServerProvider> provider,
                                        std::stop_token cancellation, Result& result) {
    const std::string nonce = dependencies.NonceProvider->CreateNonce();
    // Elapsed time rather than the wall clock, so that changing the device's time during the
    // request does not distort the round trip.
    const std::int64_t before = dependencies.PlatformClock->ElapsedRealtimeMs();
    std::optional<TrustedTimeServerResponse> answer;
    try {
        co_await provider->GetServerTimeAsync(nonce, cancellation, answer);
        if (!answer) result = Result::Failed(Reason::MalformedResponse, "Trusted time response was empty.");
    } catch (const OperationCanceled&) {
        result = Result::Failed(Reason::Cancelled, "Trusted time sync was cancelled.");
    } catch (const TrustedTimeNetworkException& error) {
        result = Result::Failed(error.FailureReason, error.what());
    } catch (const std::exception& error) {
        result = Result::Failed(Reason::NetworkError, error.what());
    }
    // Outside the try block, so that an error while validating or saving is not reported as a
    // network error but ends the task as its failure.
    if (answer) result = AnchorOnAnswer(*answer, nonce, before);
}

Result TrustedTimeService::AnchorOnAnswer(const TrustedTimeServerResponse& answer, std::string_view nonce,
                                          std::int64_t beforeElapsedMs) {
    const std::int64_t afterElapsedMs = dependencies.PlatformClock->ElapsedRealtimeMs();
    // Clamped before the cast: a huge difference would otherwise wrap round to a small or negative
    // one and could pass as a quick answer.
    const auto roundTripMs = static_cast<int>(
        std::clamp<std::int64_t>(afterElapsedMs - beforeElapsedMs, 0, std::numeric_limits<int>::max()));

    if (auto rejection = ValidateServerResponse(answer, nonce, roundTripMs, config, *dependencies.SignatureVerifier)) {
        if (rejection->signal) PublishTamper(*rejection->signal);
        return Result::Failed(rejection->reason, std::move(rejection->message), roundTripMs);
    }

    // Assumes that the server read its clock halfway through the round trip. An answer of
    // 1,000,000 after 200 ms gives 1,000,100, which is off by at most 100 ms if the server's clock
    // is right.
    const std::int64_t estimate = answer.UnixMilliseconds + roundTripMs / 2;
    anchor.SaveVerifiedState(answer, estimate, beforeElapsedMs, afterElapsedMs);
    loadedInvalidState = false;
    // A kind of tampering that was told before may be told again if it recurs after this good
    // answer.
    publishedTamperSignalKeys.clear();
    return Result::Succeeded(estimate, TimeError(roundTripMs) / 2, roundTripMs);
}

std::int64_t TrustedTimeService::ComputeRetryDelayMs(int attemptIndex) {
    const std::int64_t base = config.SyncRetryBackoffBaseMs;
    if (base <= 0) return 0;
    // A maximum below the base is raised to the base.
    const std::int64_t cap = std::max<std::int64_t>(base, config.SyncRetryBackoffMaxMs);
    // The 1 makes the configured jitter itself a possible value and keeps the modulus above zero
    // when the jitter is 0.
    const std::uint64_t jitterChoices = static_cast<std::uint64_t>(std::max(0, config.SyncRetryJitterMs)) + 1;
    const auto jitter = static_cast<std::int64_t>(retryJitterRandom.NextBits() % jitterChoices);
    // With the defaults, index 0 waits 250 to 350 ms, index 1 waits 500 to 600 ms, and from index
    // 3 on the cap of 2000 ms holds.
    return std::min(cap, (base << std::min(attemptIndex, kMaxBackoffDoublings)) + jitter);
}

void TrustedTimeService::SetSnapshot(const TrustedTimeSnapshot& newSnapshot, bool forceEvents) {
    // This and the test of the time step compare with the old snapshot, so both must come before
    // the assignment.
    const bool qualityChanged = newSnapshot.Quality != snapshot.Quality;
    const bool isUpdate = forceEvents || qualityChanged || !newSnapshot.Signals.empty() ||
                          IsTimeStepWorthTelling(newSnapshot.UnixTimeMilliseconds);
    snapshot = newSnapshot;
    if (isUpdate) {
        lastTimeUpdatedEventUnixMs = newSnapshot.UnixTimeMilliseconds;
        TimeUpdated.Invoke(newSnapshot);
    }
    if (qualityChanged) QualityChanged.Invoke(newSnapshot.Quality);
    for (const TamperSignal& signal : newSnapshot.Signals) PublishTamper(signal);
}

bool TrustedTimeService::IsTimeStepWorthTelling(std::int64_t unixMs) const {
    // The absolute value lets a step backwards count too. At the default interval of 1 second, a
    // change of 999 ms since the last event is held back and one of 1000 ms is told.
    return unixMs != snapshot.UnixTimeMilliseconds &&
           std::abs(unixMs - lastTimeUpdatedEventUnixMs) >= config.TimeUpdateEventInterval().count();
}

void TrustedTimeService::PublishTamper(const TamperSignal& signal) {
    // The same kind and message are told once, though each evaluation may find them again, until a
    // verified answer empties the set.
    if (publishedTamperSignalKeys.emplace(signal.Kind, signal.Message).second) TamperDetected.Invoke(signal);
}

void TrustedTimeService::PublishSync(const Result& result) {
    SyncCompleted.Invoke(result);
    if (result.UserAction.Kind != TrustedTimeUserActionKind::None) UserActionRequired.Invoke(result.UserAction);
}

}  // namespace pellowin

#pragma once

#include <set>

#include "core/rng.h"
#include "core/signal.h"
#include "engine/scene/routine.h"
#include "game/trustedtime/anchor/trusted_time_anchor.h"
#include "game/trustedtime/trusted_time_task.h"
#include "platform/network.h"

namespace pellowin {

class INonceProvider;
class ITrustedTimeServerProvider;
class ITrustedTimeSignatureVerifier;
class WebRequestServerTimeProvider;

/// What a `TrustedTimeService` is built from. The first three are required.
struct TrustedTimeDependencies {
    std::shared_ptr<ITrustedTimePlatformClock> PlatformClock;
    std::shared_ptr<ITrustedTimeStorage> Storage;
    std::shared_ptr<ITrustedTimeStateProtector> StateProtector;
    std::shared_ptr<ITrustedTimeServerProvider> ServerProvider;
    /// Without a `ServerProvider`, the config's servers are asked over this.
    std::shared_ptr<INetwork> Network;
    /// Must outlive the service. Without one, every signature is rejected.
    const ITrustedTimeSignatureVerifier* SignatureVerifier = nullptr;
    std::shared_ptr<INonceProvider> NonceProvider;
};

/// A "now" that the player cannot move by changing the device's date. It anchors on a signed answer of a time server
/// and tells its listeners how far each reading can be believed. Queries never wait; syncs run as routines.
class TrustedTimeService final : public Tracked {
public:
    /// Throws `std::invalid_argument` naming the first required dependency that is missing.
    explicit TrustedTimeService(TrustedTimeDependencies parts);

    /// Loads the stored anchor inside the call. The task ends after the first sync, if the config asks for one.
    TrustedTimeTask InitializeAsync(TrustedTimeConfig newConfig = {}, std::stop_token cancellation = {});

    /// A failure is the task's result. Canceled outside a request, the task ends without a result or an event.
    TrustedTimeTask SyncAsync(std::stop_token cancellation = {});

    /// Syncs only when a server is within reach and the clock is in need of a sync.
    TrustedTimeTask SyncAfterNetworkReachabilityChangeAsync(NetworkReachability reachability,
                                                            std::stop_token cancellation = {});

    TrustedTimeSnapshot GetSnapshot();
    void Flush() { anchor.Flush(); }
    bool IsInitialized() const { return isInitialized; }

    /// A reading worth telling: the first, that of a sync, one of a new grade or with signals, or one that has moved by
    /// `TimeUpdateEventInterval`.
    Signal<const TrustedTimeSnapshot&> TimeUpdated;
    Signal<const TrustedTimeSyncResult&> SyncCompleted;
    /// Once per anchor for each kind and message.
    Signal<const TamperSignal&> TamperDetected;
    Signal<TrustedTimeQuality> QualityChanged;
    Signal<const TrustedTimeUserAction&> UserActionRequired;

private:
    /// Where a routine leaves the result of its sync. It belongs to the task, or to the routine that awaits.
    using Outcome = std::optional<TrustedTimeSyncResult>;

    Routine Initialize(std::stop_token cancellation, Outcome& outcome);
    void ConfigureServerProviderFromConfig();
    std::shared_ptr<ITrustedTimeServerProvider> ServerProvider() const;

    bool CanReachAServer(NetworkReachability reachability) const;
    Routine SyncAfterNetworkChange(NetworkReachability reachability, std::stop_token cancellation, Outcome& outcome);
    Routine Sync(std::stop_token cancellation, Outcome& outcome);
    Routine AttemptSync(std::shared_ptr<ITrustedTimeServerProvider> provider, std::stop_token cancellation,
                        TrustedTimeSyncResult& result);
    TrustedTimeSyncResult AnchorOnAnswer(const TrustedTimeServerResponse& answer, std::string_view nonce,
                                         std::int64_t beforeElapsedMs);
    std::int64_t ComputeRetryDelayMs(int attemptIndex);

    void SetSnapshot(const TrustedTimeSnapshot& newSnapshot, bool forceEvents = true);
    bool IsTimeStepWorthTelling(std::int64_t unixMs) const;
    void PublishTamper(const TamperSignal& signal);
    void PublishSync(const TrustedTimeSyncResult& result);

    TrustedTimeDependencies dependencies;
    TrustedTimeConfig config;
    TrustedTimeAnchor anchor;
    std::shared_ptr<WebRequestServerTimeProvider> ownedServerProvider;
    Rng retryJitterRandom;

    TrustedTimeSnapshot snapshot;  ///< The last one published.
    std::set<std::pair<TamperSignalKind, std::string>> publishedTamperSignalKeys;
    std::int64_t lastTimeUpdatedEventUnixMs = 0;
    bool isInitialized = false;
    bool loadedInvalidState = false;  ///< The stored record was rejected, and no sync has succeeded since.
    TrustedTimeTask networkReachabilitySync;
};

}  // namespace pellowin

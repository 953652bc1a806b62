#pragma once

#include <memory>

#include "game/trustedtime/anchor/trusted_time_state.h"
#include "game/trustedtime/trusted_time_config.h"

namespace pellowin {

class ITrustedTimePlatformClock;
class ITrustedTimeStateProtector;
class ITrustedTimeStorage;
struct TrustedTimeServerResponse;

/// The time model: now is a server's time plus the real time elapsed since, graded by checks of the device's clocks.
/// It keeps the record of that server time, and stores it protected.
class TrustedTimeAnchor {
public:
    /// `config` must outlive the anchor.
    TrustedTimeAnchor(const TrustedTimeConfig& config, std::shared_ptr<ITrustedTimePlatformClock> clock,
                      std::shared_ptr<ITrustedTimeStorage> storage,
                      std::shared_ptr<ITrustedTimeStateProtector> stateProtector);

    /// Pairs the wall clock with elapsed real time, to count from while there is no record.
    void CaptureLocalMonotonicAnchor();

    /// Replaces the record by the stored one. Answers why, when that one is rejected; it then stays in the storage.
    std::optional<TamperSignal> LoadState();

    TrustedTimeSnapshot EvaluateCurrentSnapshot();

    /// Makes an accepted answer the new record, given the elapsed real time before the request and after the answer.
    void SaveVerifiedState(const TrustedTimeServerResponse& response, std::int64_t estimatedUnixMs,
                           std::int64_t beforeElapsedMs, std::int64_t afterElapsedMs);

    /// Writes what is unsaved to disk.
    void Flush();

private:
    struct LocalAnchor {
        std::int64_t wallClockMs;
        std::int64_t elapsedRealtimeMs;
    };

    struct BootCountReading {
        std::optional<int> count;
        std::int64_t nextPollElapsedMs;
    };

    TrustedTimeSnapshot CreateLocalMonotonicSnapshot(std::int64_t wall) const;
    TrustedTimeSnapshot CreateLocalUnverifiedServerFallback(std::int64_t wall, TamperSignal signal) const;
    std::optional<TamperSignal> CheckSameBoot(std::int64_t elapsed);
    TrustedTimeSnapshot CarryForward(std::int64_t wall, std::int64_t elapsed);
    void RememberComputedTime(std::int64_t now);

    std::optional<int> TryGetCachedBootCount(std::int64_t elapsed);
    std::optional<int> CacheBootCount(std::int64_t elapsed);

    void MaybePersistState(bool force);
    void ProtectAndSave(std::int64_t elapsed);

    const TrustedTimeConfig& config;
    std::shared_ptr<ITrustedTimePlatformClock> clock;
    std::shared_ptr<ITrustedTimeStorage> storage;
    std::shared_ptr<ITrustedTimeStateProtector> stateProtector;

    std::optional<TrustedTimeState> state;
    bool stateDirty = false;
    bool serverAnchorCreatedInCurrentSession = false;
    std::int64_t lastStateSaveElapsedMs = 0;
    std::optional<LocalAnchor> localMonotonicAnchor;
    std::optional<BootCountReading> cachedBootCount;
};

}  // namespace pellowin

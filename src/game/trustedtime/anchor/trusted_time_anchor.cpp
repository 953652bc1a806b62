/*
 * Reckons trusted time between server answers. A verified answer is stored with the elapsed
 * clock's reading, and later times are the server's time plus what has elapsed since, so setting
 * the wall clock does not move them. EvaluateCurrentSnapshot first checks the elapsed clock, the
 * boot and the record's age, and gives a less trusted answer when one of them fails. The latest
 * computed time is kept in the state to show when time runs backwards. Writes of it are spaced
 * out, and Flush saves what is still waiting.
 */
#include "game/trustedtime/anchor/trusted_time_anchor.h"

#include <algorithm>

#include "core/enum_names.h"
#include "game/trustedtime/anchor/android_time_provider.h"
#include "game/trustedtime/anchor/hmac_state_protector.h"
#include "game/trustedtime/anchor/trusted_time_storage.h"
#include "game/trustedtime/server/trusted_time_server_response.h"

namespace pellowin {
namespace {

using enum TamperSignalKind;
using enum TrustedTimeQuality;

// For answers that cannot be relied on: the error counts as unbounded, and the fourth value asks
// for the server.
TrustedTimeSnapshot Untrusted(std::int64_t unixMs, TrustedTimeQuality quality, std::vector<TamperSignal> signals = {}) {
    return {unixMs, quality, kUnboundedError, true, std::move(signals)};
}

}  // namespace

TrustedTimeAnchor::TrustedTimeAnchor(const TrustedTimeConfig& config, std::shared_ptr<ITrustedTimePlatformClock> clock,
                                     std::shared_ptr<ITrustedTimeStorage> storage,
                                     std::shared_ptr<ITrustedTimeStateProtector> stateProtector)
    : config(config), clock(std::move(clock)), storage(std::move(storage)), stateProtector(std::move(stateProtector)) {}

void TrustedTimeAnchor::CaptureLocalMonotonicAnchor() {
    // Reads both clocks together, so that without a server record time can go on from here by the
    // elapsed clock alone.
    localMonotonicAnchor = {clock->WallClockUnixMs(), clock->ElapsedRealtimeMs()};
}

std::optional<TamperSignal> TrustedTimeAnchor::LoadState() {
    // Cleared first, so that a failed load leaves no state and evaluation turns to the local
    // anchor.
    state.reset();
    stateDirty = false;
    // Without this, CheckSameBoot would accept a loaded record that has no boot count.
    serverAnchorCreatedInCurrentSession = false;

    const std::optional<std::string> json = storage->TryLoad(TrustedTimeState::kStorageKey);
    // Having no record is no sign of tampering, unlike one that cannot be read.
    if (!json) return std::nullopt;
    std::optional<TrustedTimeState> stored = TrustedTimeState::TryDeserialize(*json);
    if (!stored) return TamperSignal{InvalidStateIntegrity, "Trusted time state could not be parsed."};
    if (!stateProtector->Verify(stored->GetCanonicalBytes(), stored->StateMac)) {
        return TamperSignal{InvalidStateIntegrity, "Trusted time state integrity check failed."};
    }
    state = std::move(stored);
    return std::nullopt;
}

TrustedTimeSnapshot TrustedTimeAnchor::EvaluateCurrentSnapshot() {
    const std::int64_t wall = clock->WallClockUnixMs();
    if (!state) return CreateLocalMonotonicSnapshot(wall);

    const std::int64_t elapsed = clock->ElapsedRealtimeMs();
    // CarryForward adds the difference of these two readings, so it must not be negative.
    if (elapsed < state->ElapsedRealtimeMsAtSync) {
        return Untrusted(std::max(wall, state->LastComputedUtcMs), Tampered,
                         {{ElapsedRealtimeRegression, "Elapsed realtime moved backwards."}});
    }
    if (auto doubt = CheckSameBoot(elapsed)) return CreateLocalUnverifiedServerFallback(wall, std::move(*doubt));
    return CarryForward(wall, elapsed);
}

TrustedTimeSnapshot TrustedTimeAnchor::CreateLocalMonotonicSnapshot(std::int64_t wall) const {
    if (!localMonotonicAnchor) return Untrusted(wall, LocalUnverified);
    const std::int64_t passed = clock->ElapsedRealtimeMs() - localMonotonicAnchor->elapsedRealtimeMs;
    // Anchored at wall time 1000 and elapsed 200, a reading of 500 gives 1300, whatever the wall
    // clock now says.
    if (passed >= 0) return Untrusted(localMonotonicAnchor->wallClockMs + passed, LocalMonotonic);
    return Untrusted(
        wall, LocalUnverified,
        {{ElapsedRealtimeRegression, "Elapsed realtime moved backwards from the local monotonic anchor."}});
}

TrustedTimeSnapshot TrustedTimeAnchor::CreateLocalUnverifiedServerFallback(std::int64_t wall,
                                                                           TamperSignal signal) const {
    const std::int64_t now = config.ClampBackwardTime ? std::max(wall, state->LastComputedUtcMs) : wall;
    // Only a changed boot count can do without the server, if the configuration allows it; an
    // unknown one cannot. The kind is read before the signal is moved into the answer.
    const bool requiresOnline = signal.Kind != BootCountChanged || config.RequireServerAfterReboot;
    return {now, LocalUnverified, kUnboundedError, requiresOnline, {std::move(signal)}};
}

/// Elapsed real time starts again at each boot, so it says nothing about a record from another.
std::optional<TamperSignal> TrustedTimeAnchor::CheckSameBoot(std::int64_t elapsed) {
    const std::optional<int> bootCount = TryGetCachedBootCount(elapsed);
    // BootCountAtSync holds 0 when no count could be read, so this flag is tested before the
    // numbers are compared.
    if (!state->BootCountAvailableAtSync) {
        // A running process does not outlive a boot, so a record made in this session needs no
        // count.
        if (serverAnchorCreatedInCurrentSession) return std::nullopt;
        return TamperSignal{
            BootCountUnavailable,
            "Saved server anchor has no boot count, so same-boot trusted time continuity cannot be proven."};
    }
    if (!bootCount) {
        return TamperSignal{BootCountUnavailable,
                            "Boot count is unavailable, so same-boot trusted time continuity cannot be proven."};
    }
    if (bootCount == state->BootCountAtSync) return std::nullopt;
    return TamperSignal{BootCountChanged, "Device boot count changed after sync."};
}

TrustedTimeSnapshot TrustedTimeAnchor::CarryForward(std::int64_t wall, std::int64_t elapsed) {
    std::vector<TamperSignal> signals;
    // Synced at 10000 with elapsed 4000, a reading of 9000 gives 15000.
    std::int64_t now = state->TrustedUtcMsAtSync + (elapsed - state->ElapsedRealtimeMsAtSync);

    const bool rolledBack = now < state->LastComputedUtcMs;
    if (rolledBack) {
        signals.push_back(
            {ComputedTimeRollback, "Computed trusted time moved backwards.", now, state->LastComputedUtcMs});
        // Clamping changes the time but not rolledBack, so the answer still does not count as
        // ServerAnchored.
        if (config.ClampBackwardTime) now = state->LastComputedUtcMs;
    }
    // This only adds a signal, as the wall clock has no part in `now`. With a sync at 100000 and
    // an allowed jump of 5000, 94999 is reported and 95000 is not.
    if (wall < state->WallClockMsAtSync - config.MaxWallClockBackwardJump().count()) {
        signals.push_back({WallClockRollback, "Wall clock moved backwards beyond the configured threshold.", wall,
                           state->WallClockMsAtSync});
    }
    const std::chrono::milliseconds age(now - state->TrustedUtcMsAtSync);
    // Tested before the rollback, so an answer with both troubles is LocalUnverified and carries
    // both signals.
    if (age > config.MaxOfflineAge()) {
        signals.push_back({OfflineAnchorExpired, "Trusted time anchor exceeded maximum offline age."});
        return Untrusted(now, LocalUnverified, std::move(signals));
    }
    if (rolledBack) return Untrusted(now, Tampered, std::move(signals));

    // Only a time that passed the tests above is remembered, or a doubtful one could raise the
    // mark that later times are held to.
    RememberComputedTime(now);
    // The age serves as the error bound, which therefore grows from 0 at the sync.
    return {now, ServerAnchored, age, false, std::move(signals)};
}

void TrustedTimeAnchor::RememberComputedTime(std::int64_t now) {
    // LastComputedUtcMs must not go down here, and an unchanged time needs no write.
    if (now <= state->LastComputedUtcMs) return;
    state->LastComputedUtcMs = now;
    state->LastQuality = NameOf(ServerAnchored);
    stateDirty = true;
    MaybePersistState(false);
}

std::optional<int> TrustedTimeAnchor::TryGetCachedBootCount(std::int64_t elapsed) {
    // An empty count is cached as well, so a failing read is tried again only after the poll
    // interval.
    if (cachedBootCount && elapsed < cachedBootCount->nextPollElapsedMs) return cachedBootCount->count;
    return CacheBootCount(elapsed);
}

std::optional<int> TrustedTimeAnchor::CacheBootCount(std::int64_t elapsed) {
    cachedBootCount = {clock->TryGetBootCount(), elapsed + config.BootCountPollInterval().count()};
    return cachedBootCount->count;
}

void TrustedTimeAnchor::SaveVerifiedState(const TrustedTimeServerResponse& response, std::int64_t estimatedUnixMs,
                                          std::int64_t beforeElapsedMs, std::int64_t afterElapsedMs) {
    // Read afresh, not from the cache, because later checks compare against this count.
    const std::optional<int> bootCount = CacheBootCount(afterElapsedMs);
    // The server's time is paired with the middle of the request: elapsed readings of 1000 and
    // 1400 give 1200, and a negative span counts as 0. The new state is built in full before it
    // replaces the old one, so StateCounter can still go on from the old value.
    state = TrustedTimeState{
        .TrustedUtcMsAtSync = estimatedUnixMs,
        .ElapsedRealtimeMsAtSync = beforeElapsedMs + std::max<std::int64_t>(0, afterElapsedMs - beforeElapsedMs) / 2,
        .WallClockMsAtSync = clock->WallClockUnixMs(),
        .RealtimeMsAtSync = beforeElapsedMs,
        .BootCountAtSync = bootCount.value_or(0),
        .BootCountAvailableAtSync = bootCount.has_value(),
        .LastComputedUtcMs = estimatedUnixMs,
        .LastQuality = std::string(NameOf(ServerVerified)),
        .ServerIssuedAtMs = response.IssuedAtMilliseconds,
        .ServerExpiresAtMs = response.ExpiresAtMilliseconds,
        .StateCounter = state ? state->StateCounter + 1 : 1,
        .StateCounterSource = "local-hmac",
    };
    serverAnchorCreatedInCurrentSession = true;
    ProtectAndSave(afterElapsedMs);
}

void TrustedTimeAnchor::Flush() {
    MaybePersistState(true);
    // Comes after the state is handed to the storage, so that the flush includes it. The cast
    // gives null for a storage that has nothing to flush.
    if (auto* flushable = dynamic_cast<ITrustedTimeFlushableStorage*>(storage.get())) flushable->Flush();
}

void TrustedTimeAnchor::MaybePersistState(bool force) {
    // stateDirty is set only while there is a state, and LoadState clears both, so ProtectAndSave
    // can use the state without a test.
    if (!stateDirty) return;
    const std::int64_t elapsed = clock->ElapsedRealtimeMs();
    // With an interval of 1000 and a save at 5000, a change at 5600 stays dirty and is written
    // with the first change from 6000 on, or by Flush.
    if (force || elapsed - lastStateSaveElapsedMs >= config.MinStateSaveInterval().count()) ProtectAndSave(elapsed);
}

void TrustedTimeAnchor::ProtectAndSave(std::int64_t elapsed) {
    // The canonical bytes must leave StateMac out, since it is made from them and already filled
    // in when LoadState verifies.
    state->StateMac = stateProtector->Protect(state->GetCanonicalBytes());
    storage->Save(TrustedTimeState::kStorageKey, state->Serialize());
    stateDirty = false;
    lastStateSaveElapsedMs = elapsed;
}

}  // namespace pellowin

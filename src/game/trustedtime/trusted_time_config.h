#pragma once

#include "game/trustedtime/trusted_time_snapshot.h"

namespace pellowin {

class FieldList;

/// A key accepted for signed answers.
struct TrustedTimeServerKey {
    std::string KeyId;
    std::string SignatureAlgorithm = "Ed25519";  ///< For the reader only: the answer names the algorithm to check.
    std::string PublicKeyBase64;                 ///< Of the 32 raw bytes, or of their DER SubjectPublicKeyInfo.

    void Fields(FieldList& fields);
};

/// The settings of a `TrustedTimeService`.
struct TrustedTimeConfig {
    std::vector<std::string> ServerUrls;  ///< In order of preference.
    std::vector<TrustedTimeServerKey> ServerPublicKeys;
    bool AutoSyncOnInitialize = true;
    bool RequireSignedServerTime = true;
    int SyncAttempts = 3;
    int MaxAcceptedRoundTripMs = 3000;
    int MaxSyncRoundTripMs = 0;  ///< Replaces `MaxAcceptedRoundTripMs` when above 0.
    int MaxClientTimestampDeltaMs = 0;
    int ServerRequestTimeoutSeconds = 10;
    int ServerDiscoveryTimeoutSeconds = 2;  ///< Used while none of several servers has answered yet.
    bool LogServerProviderDiagnostics = false;
    int SyncRetryBackoffBaseMs = 250;
    int SyncRetryBackoffMaxMs = 2000;
    int SyncRetryJitterMs = 100;
    int NetworkChangeSyncDelayMs = 250;
    std::int64_t MaxOfflineAgeSeconds = 86400;
    std::int64_t MaxWallClockBackwardJumpSeconds = 120;
    std::int64_t MaxServerTimeDriftWarningSeconds = 172800;
    std::int64_t MinStateSaveIntervalSeconds = 30;
    std::int64_t TimeUpdateEventIntervalSeconds = 1;
    std::int64_t BootCountPollIntervalSeconds = 30;
    bool RequireServerAfterReboot = true;
    bool ClampBackwardTime = true;
    bool AutoSyncOnNetworkReachabilityChange = true;
    TrustedTimeQuality MinimumQualityForCooldownCompletion = TrustedTimeQuality::ServerAnchored;
    TrustedTimeQuality MinimumQualityForRewardClaim = TrustedTimeQuality::ServerVerified;

    static TrustedTimeConfig CreateDefault(std::vector<std::string> serverUrls = {}) { return {std::move(serverUrls)}; }

    void Fields(FieldList& fields);

    /// Replaces the servers by those of `PELLOWIN_TIME_URLS` and the keys by those of `PELLOWIN_TIME_KEYS`
    /// ("key_id:base64"), where set. Both are separated by commas.
    void ApplyEnvironmentOverrides();

    // The settings in seconds as durations, never negative.
    std::chrono::milliseconds MaxOfflineAge() const;
    std::chrono::milliseconds MaxWallClockBackwardJump() const;
    std::chrono::milliseconds MinStateSaveInterval() const;
    std::chrono::milliseconds TimeUpdateEventInterval() const;
    std::chrono::milliseconds BootCountPollInterval() const;

    int EffectiveMaxSyncRoundTripMs() const {
        return MaxSyncRoundTripMs > 0 ? MaxSyncRoundTripMs : MaxAcceptedRoundTripMs;
    }
};

}  // namespace pellowin

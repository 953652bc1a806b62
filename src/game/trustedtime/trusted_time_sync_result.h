/*
 * Carries a sync's outcome as plain values to task holders and event listeners. A default-built
 * result reads as a failure without a reason. The two factories set the flag, grade, reason and
 * player action together.
 */
#pragma once

#include "game/trustedtime/trusted_time_snapshot.h"

namespace pellowin {

enum class TrustedTimeSyncFailureReason {
    None,
    NetworkError,
    NetworkUnavailable,
    Timeout,
    DnsError,
    TlsError,
    HttpError,
    RoundTripTooHigh,
    NonceMismatch,
    ResponseExpired,
    MissingSignature,
    InvalidSignature,
    UnknownKeyId,
    MalformedResponse,
    Cancelled,
};

enum class TrustedTimeUserActionKind { None, CheckDeviceClock, CheckNetworkConnection };

/// What the player can do about a failed sync.
struct TrustedTimeUserAction {
    TrustedTimeUserActionKind Kind = TrustedTimeUserActionKind::None;
    std::string Message;
};

/// The outcome of one sync with a time server.
struct TrustedTimeSyncResult {
    // The factories use designated initializers, which must follow declaration order, so moving a
    // field here means reordering them too.
    bool Success = false;
    TrustedTimeQuality Quality = TrustedTimeQuality::None;
    // Stays 0 in a result from `Failed`, so check `Success` before using it.
    std::int64_t UnixTimeMilliseconds = 0;
    TimeError EstimatedError{0};
    int RoundTripTimeMs = 0;
    TrustedTimeSyncFailureReason FailureReason = TrustedTimeSyncFailureReason::None;
    std::string Message;
    TrustedTimeUserAction UserAction;

    static TrustedTimeSyncResult Succeeded(std::int64_t unixTimeMilliseconds, TimeError estimatedError,
                                           int roundTripTimeMs);
    // Leave the round trip out when none was measured; it is then 0.
    static TrustedTimeSyncResult Failed(TrustedTimeSyncFailureReason failureReason, std::string message,
                                        int roundTripTimeMs = 0);
};

}  // namespace pellowin

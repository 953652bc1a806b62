/*
 * Builds sync results so that their fields agree. A failure's reason also picks the advice for the
 * player, so callers pass only the reason, a message and the round trip.
 */
#include "game/trustedtime/trusted_time_sync_result.h"

namespace pellowin {
namespace {

TrustedTimeUserAction CreateUserAction(TrustedTimeSyncFailureReason reason) {
    using enum TrustedTimeSyncFailureReason;
    // A TLS failure points at the device clock because certificates are checked against its date.
    // `Timeout`, for example, gives `CheckNetworkConnection`, while `NonceMismatch` falls to the
    // default, an action of kind `None` with no text.
    switch (reason) {
        case NetworkError:
        case NetworkUnavailable:
        case Timeout:
        case DnsError:
            return {TrustedTimeUserActionKind::CheckNetworkConnection,
                    "Check your internet connection, then try again."};
        case TlsError:
            return {TrustedTimeUserActionKind::CheckDeviceClock, "Check your device date and time, then try again."};
        default: return {};
    }
}

}  // namespace

TrustedTimeSyncResult TrustedTimeSyncResult::Succeeded(std::int64_t unixTimeMilliseconds, TimeError estimatedError,
                                                       int roundTripTimeMs) {
    return {.Success = true,
            .Quality = TrustedTimeQuality::ServerVerified,
            .UnixTimeMilliseconds = unixTimeMilliseconds,
            .EstimatedError = estimatedError,
            .RoundTripTimeMs = roundTripTimeMs};
}

TrustedTimeSyncResult TrustedTimeSyncResult::Failed(TrustedTimeSyncFailureReason failureReason, std::string message,
                                                    int roundTripTimeMs) {
    // `Success`, the grade and the time keep their defaults: false, `None` and 0.
    return {.RoundTripTimeMs = roundTripTimeMs,
            .FailureReason = failureReason,
            .Message = std::move(message),
            .UserAction = CreateUserAction(failureReason)};
}

}  // namespace pellowin

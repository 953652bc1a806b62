#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace pellowin {

/// An instant in UTC.
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// How far a time can be believed. Higher is better.
enum class TrustedTimeQuality { Tampered = -1, None, LocalUnverified, LocalMonotonic, ServerAnchored, ServerVerified };

enum class TamperSignalKind {
    InvalidStateIntegrity,
    ElapsedRealtimeRegression,
    BootCountChanged,
    BootCountUnavailable,
    WallClockRollback,
    ComputedTimeRollback,
    OfflineAnchorExpired,
    StateCounterRollback,
    ServerNonceMismatch,
    ServerSignatureInvalid,
    ServerResponseExpired,
    RoundTripTooHigh,
    UnknownServerKey,
    MalformedServerResponse,
};

/// A reason to doubt the clock. The two times are 0 for a kind that has none.
struct TamperSignal {
    TamperSignalKind Kind{};
    std::string Message;
    std::int64_t ObservedUnixTimeMs = 0;
    std::int64_t ExpectedUnixTimeMs = 0;
};

/// How far a time may be off.
using TimeError = std::chrono::duration<double, std::milli>;
inline constexpr TimeError kUnboundedError = TimeError::max();

/// One answer of the trusted clock.
struct TrustedTimeSnapshot {
    std::int64_t UnixTimeMilliseconds = 0;
    TrustedTimeQuality Quality = TrustedTimeQuality::None;
    TimeError EstimatedError{0};
    bool RequiresOnlineVerification = true;  ///< The time must not be trusted until a sync succeeds.
    std::vector<TamperSignal> Signals;

    UtcTime UtcNow() const { return UtcTime(std::chrono::milliseconds(UnixTimeMilliseconds)); }

    bool IsAtLeast(TrustedTimeQuality minimumQuality) const {
        return !RequiresOnlineVerification && Quality != TrustedTimeQuality::Tampered && Quality >= minimumQuality;
    }
};

}  // namespace pellowin

#pragma once

#include <optional>

#include "game/trustedtime/trusted_time_snapshot.h"

/// The game's only gate to trusted time. Each query answers nothing while the clock cannot be trusted.
namespace pellowin::TrustedTimeClock {

/// Refuses a tampered clock and one that needs an online check, whatever `minimumQuality` is.
std::optional<UtcTime> TryGetTrustedUtcNow(TrustedTimeQuality minimumQuality);

/// The economy needs `ServerAnchored` or better.
std::optional<UtcTime> TryGetEconomyUtcNow();
std::optional<std::int64_t> TryGetEconomyUnixTimeMilliseconds();
std::optional<std::int64_t> TryGetEconomyUnixTimeSeconds();

/// When the current window began, of those that cut the local day into lengths of `interval` from midnight on.
/// Also refuses an interval that does not divide a day.
std::optional<std::int64_t> TryGetEconomyLocalIntervalStartUnixMilliseconds(std::chrono::milliseconds interval);

}  // namespace pellowin::TrustedTimeClock

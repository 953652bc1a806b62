#include "game/trustedtime/trusted_time_clock.h"

#include "engine/scene/scene.h"
#include "game/trustedtime/trusted_time.h"
#include "platform/device.h"

namespace pellowin::TrustedTimeClock {
namespace {

constexpr std::int64_t kDayMs = std::chrono::milliseconds(std::chrono::days(1)).count();

/// The instant at which the local clock first reaches `localMs`.
std::int64_t LocalToUnixMs(const IClock& clock, std::int64_t localMs) {
    // Around a change of the clocks, a local time is read by the offset before it, by the one after, by both (it
    // comes twice) or by neither (it is skipped). In both odd cases the offset before it holds.
    const std::int64_t offsetBefore = clock.UtcOffsetMs(localMs - kDayMs);
    const std::int64_t offsetAfter = clock.UtcOffsetMs(localMs + kDayMs);
    for (const std::int64_t offset : {offsetBefore, offsetAfter}) {
        if (clock.UtcOffsetMs(localMs - offset) == offset) return localMs - offset;
    }
    return localMs - offsetBefore;
}

}  // namespace

std::optional<UtcTime> TryGetTrustedUtcNow(TrustedTimeQuality minimumQuality) {
    if (!TrustedTime::IsInitialized()) return std::nullopt;
    const TrustedTimeSnapshot snapshot = TrustedTime::GetSnapshot();
    if (!snapshot.IsAtLeast(minimumQuality)) return std::nullopt;
    return snapshot.UtcNow();
}

std::optional<UtcTime> TryGetEconomyUtcNow() {
    return TryGetTrustedUtcNow(TrustedTimeQuality::ServerAnchored);
}

std::optional<std::int64_t> TryGetEconomyUnixTimeMilliseconds() {
    const std::optional<UtcTime> now = TryGetEconomyUtcNow();
    if (!now) return std::nullopt;
    return now->time_since_epoch().count();
}

std::optional<std::int64_t> TryGetEconomyUnixTimeSeconds() {
    const std::optional<UtcTime> now = TryGetEconomyUtcNow();
    if (!now) return std::nullopt;
    return std::chrono::floor<std::chrono::seconds>(*now).time_since_epoch().count();
}

std::optional<std::int64_t> TryGetEconomyLocalIntervalStartUnixMilliseconds(std::chrono::milliseconds interval) {
    if (interval.count() <= 0 || kDayMs % interval.count() != 0) return std::nullopt;
    const std::optional<std::int64_t> now = TryGetEconomyUnixTimeMilliseconds();
    if (!now) return std::nullopt;

    const IClock& clock = *Shared<Device>().clock;
    const std::int64_t localNow = *now + clock.UtcOffsetMs(*now);
    return LocalToUnixMs(clock, localNow - localNow % interval.count());
}

}  // namespace pellowin::TrustedTimeClock

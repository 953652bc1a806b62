#pragma once

#include <cstdint>
#include <optional>

namespace pellowin {

/// The device's clocks, in milliseconds.
class IClock {
public:
    virtual ~IClock() = default;

    /// Unix time as the device shows it. The player can set it at will.
    virtual std::int64_t WallClockMs() const = 0;

    /// Time since the device started, counting time asleep. Never decreases within a boot.
    virtual std::int64_t ElapsedRealtimeMs() const = 0;

    /// A number of 0 or more that differs from boot to boot; none where it cannot be read.
    virtual std::optional<std::int32_t> BootCount() const = 0;

    /// How far the local time zone is ahead of UTC at the given instant.
    virtual std::int64_t UtcOffsetMs(std::int64_t unixMs) const = 0;
};

}  // namespace pellowin

#pragma once

#include <chrono>
#include <functional>

#include "platform/clock.h"

namespace pellowin {

/// Clocks that move only when told to. Beside the device's own it keeps the true time, for simulated servers.
class SimulatedClock final : public IClock {
public:
    static constexpr std::int64_t kStartUnixMs = 1'767'258'000'000;  ///< 2026-01-01 09:00 UTC.

    /// Lets time pass on every clock. Fractions of a millisecond add up.
    void Advance(std::chrono::duration<double> time);

    /// Sets the device's date forward or back, as a player can.
    void ShiftWallClock(std::chrono::milliseconds shift) { wallClockError += shift; }

    /// Starts a new boot, with no time elapsed in it.
    void Reboot();

    std::int64_t TrueUnixMs() const;

    std::int64_t WallClockMs() const override { return TrueUnixMs() + wallClockError.count(); }
    std::int64_t ElapsedRealtimeMs() const override { return TrueUnixMs() - bootUnixMs; }
    std::optional<std::int32_t> BootCount() const override { return bootCount; }
    std::int64_t UtcOffsetMs(std::int64_t unixMs) const override { return timeZone ? timeZone(unixMs) : 0; }

    std::optional<std::int32_t> bootCount = 1;
    std::function<std::int64_t(std::int64_t unixMs)> timeZone;  ///< Answers `UtcOffsetMs`; UTC when empty.

private:
    static constexpr std::int64_t kUptimeAtStartMs = 600'000;

    std::chrono::nanoseconds passed{0};
    std::chrono::milliseconds wallClockError{0};
    std::int64_t bootUnixMs = kStartUnixMs - kUptimeAtStartMs;
};

}  // namespace pellowin

/*
 * Checks where an interval of local time begins, in zones with half-hour offsets and on days when
 * the clocks change. Each case gets a new simulated device set to the wanted moment, syncs it, and
 * asks for the start of the current window. Zone offsets come from the real system clock under the
 * TZ variable, so the system's time zone data takes part.
 */
#include "platform/desktop/system_clock.h"
#include "support/trusted_time_test.h"

namespace pellowin {
namespace {

using namespace std::chrono;

class LocalWindowTest : public TrustedTimeTest {
protected:
    // TZ belongs to the whole process, and a zone left behind would reach later tests.
    ~LocalWindowTest() override { unsetenv("TZ"); }

    std::optional<std::int64_t> WindowStart(const char* zone, UtcTime now, milliseconds interval) {
        setenv("TZ", zone, 1);
        // A new device carries over no stored anchor. Its clock and network are new objects as
        // well, so the time zone hook and the server have to be attached again.
        device = {};
        device.clock->timeZone = [](std::int64_t unixMs) { return SystemClock().UtcOffsetMs(unixMs); };
        // Moves the clock forward by the distance to `now`, which must therefore lie after the
        // clock's starting time.
        device.clock->Advance(now.time_since_epoch() - milliseconds(device.clock->TrueUnixMs()));
        server.Serve(device);
        Restart();
        Sync();
        return TrustedTimeClock::TryGetEconomyLocalIntervalStartUnixMilliseconds(interval);
    }
};

TEST_F(LocalWindowTest, WindowsFollowTheLocalClock) {
    const sys_days newYear = 2026y / January / 2, spring = 2026y / March / 29, autumn = 2026y / October / 25;
    const sys_days noMidnight = 2026y / September / 6;
    // Windows are counted from local midnight. Tehran is at UTC+3:30, so 04:30 UTC is 08:00 there
    // and opens the second 8-hour window; a millisecond earlier, the window is still the one from
    // 20:30 UTC the day before. Berlin skips 02:00 to 03:00 in spring, so the 2-hour window at
    // 03:30 starts at the change, 01:00 UTC. In autumn 02:30 comes twice and both belong to the
    // window that began at the first 02:00. Santiago has no midnight on that September day, which
    // begins at 01:00 local time, 04:00 UTC.
    const struct {
        const char* zone;
        UtcTime now;
        milliseconds interval;
        UtcTime start;
    } cases[] = {
        {"Asia/Tehran", newYear + 4h + 30min - 1ms, 8h, newYear - 3h - 30min},
        {"Asia/Tehran", newYear + 4h + 30min, 8h, newYear + 4h + 30min},
        {"Asia/Tehran", newYear + 21h, 24h, newYear + 20h + 30min},
        {"America/Los_Angeles", newYear + 1h, 24h, newYear - 16h},
        {"Europe/Berlin", spring + 5h, 8h, spring - 1h},
        {"Europe/Berlin", spring + 6h, 8h, spring + 6h},
        {"Europe/Berlin", spring + 90min, 2h, spring + 1h},
        {"Europe/Berlin", autumn + 6h, 8h, autumn - 2h},
        {"Europe/Berlin", autumn + 30min, 2h, autumn},
        {"Europe/Berlin", autumn + 90min, 2h, autumn},
        {"America/Santiago", noMidnight + 12h, 24h, noMidnight + 4h},
    };
    for (const auto& [zone, now, interval, start] : cases) {
        EXPECT_EQ(WindowStart(zone, now, interval), start.time_since_epoch().count())
            << zone << " at " << now.time_since_epoch().count();
    }
}

TEST_F(LocalWindowTest, AnIntervalMustDivideADay) {
    // Seven hours leave a remainder in 24, and 25 and 48 are longer than a day. Zero and negative
    // intervals must give no value as well.
    for (const hours interval : {-8h, 0h, 7h, 25h, 48h}) {
        EXPECT_FALSE(WindowStart("UTC", sys_days(2026y / May / 1), interval)) << interval.count();
    }
}

}  // namespace
}  // namespace pellowin

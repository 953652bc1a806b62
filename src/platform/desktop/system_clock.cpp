/*
 * Reads the system's clocks, boot id and time zone afresh on each call, keeping no state.
 */
#include "platform/desktop/system_clock.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <limits>

namespace pellowin {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

std::int64_t ReadMs(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return std::chrono::floor<milliseconds>(seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec)).count();
}

}  // namespace

std::int64_t SystemClock::WallClockMs() const {
    return ReadMs(CLOCK_REALTIME);
}

std::int64_t SystemClock::ElapsedRealtimeMs() const {
    // Unlike the monotonic clock, this one also advances during suspend.
    return ReadMs(CLOCK_BOOTTIME);
}

std::optional<std::int32_t> SystemClock::BootCount() const {
    // The id is a UUID, whose first group is 32 random bits.
    std::ifstream bootId("/proc/sys/kernel/random/boot_id");
    std::uint32_t firstGroup = 0;
    if (!(bootId >> std::hex >> firstGroup)) return std::nullopt;
    // Clears the top bit to keep the number from being negative: 9f3c0000 becomes 1f3c0000.
    return static_cast<std::int32_t>(firstGroup & std::numeric_limits<std::int32_t>::max());
}

std::int64_t SystemClock::UtcOffsetMs(std::int64_t unixMs) const {
    // Rounds down before 1970 too: -500 ms belongs to second -1, not 0.
    const std::time_t instant = std::chrono::floor<seconds>(milliseconds(unixMs)).count();
    std::tm local{};
    // `localtime_r` need not read the zone settings itself.
    tzset();
    if (!localtime_r(&instant, &local)) return 0;
    return milliseconds(seconds(local.tm_gmtoff)).count();
}

}  // namespace pellowin

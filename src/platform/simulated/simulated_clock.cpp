/*
 * Derives the true time from one nanosecond counter; a reboot moves the point that uptime is
 * measured from.
 */
#include "platform/simulated/simulated_clock.h"

namespace pellowin {

void SimulatedClock::Advance(std::chrono::duration<double> time) {
    passed += std::chrono::round<std::chrono::nanoseconds>(time);
}

void SimulatedClock::Reboot() {
    bootUnixMs = TrueUnixMs();
    // A device without a boot count stays without one.
    if (bootCount) ++*bootCount;
}

std::int64_t SimulatedClock::TrueUnixMs() const {
    return kStartUnixMs + std::chrono::floor<std::chrono::milliseconds>(passed).count();
}

}  // namespace pellowin

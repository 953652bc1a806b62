#pragma once

#include <cstdint>
#include <string>

namespace pellowin::TimeFormatter {

/// The two largest units of a duration, as timers show it: "1d 1h", "1m 0s", "45s". Nothing left is "0s 0s".
std::string ToPrettyTime(std::int64_t totalSeconds);

}  // namespace pellowin::TimeFormatter

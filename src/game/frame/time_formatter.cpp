/*
 * Splits a count of seconds by integer division and picks the format from the largest unit that is
 * not zero.
 */
#include "game/frame/time_formatter.h"

#include <fmt/core.h>

namespace pellowin::TimeFormatter {

std::string ToPrettyTime(std::int64_t totalSeconds) {
    if (totalSeconds <= 0) return "0s 0s";

    const std::int64_t minutes = totalSeconds / 60;
    const std::int64_t hours = minutes / 60;
    const std::int64_t days = hours / 24;
    // 90061 seconds is 25 hours, so 1 day and 25 % 24 = 1 hour: "1d 1h".
    if (days > 0) return fmt::format("{}d {}h", days, hours % 24);
    if (hours > 0) return fmt::format("{}h {}m", hours, minutes % 60);
    if (minutes > 0) return fmt::format("{}m {}s", minutes, totalSeconds % 60);
    return fmt::format("{}s", totalSeconds);
}

}  // namespace pellowin::TimeFormatter

#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/log.h"

namespace pellowin {

/// Collects the log while it lives, each line as "level: text".
class CapturedLog {
public:
    /// How many lines hold `text`.
    std::ptrdiff_t Count(std::string_view text) const {
        return std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    std::vector<std::string> lines;

private:
    LogSink sink{
        [this](LogLevel level, std::string_view text) { lines.push_back(fmt::format("{}: {}", NameOf(level), text)); }};
};

}  // namespace pellowin

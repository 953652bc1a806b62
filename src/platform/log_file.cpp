/*
 * Stamps each log message with the local time and its level, then writes it to standard error and
 * to the bounded file.
 */
#include "platform/log_file.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace pellowin {

// The sink's callback uses `file`, so `file` must stay declared before `sink`: it is then built
// first and destroyed last.
LogFile::LogFile(std::filesystem::path path, std::uintmax_t maxBytes)
    : file(std::move(path), maxBytes), sink([this](LogLevel level, std::string_view text) { Write(level, text); }) {}

void LogFile::Write(LogLevel level, std::string_view text) {
    std::string line = fmt::format("{:%F %T} {}: {}", fmt::localtime(std::time(nullptr)), NameOf(level), text);
    // A message with line breaks still takes up exactly one line.
    std::ranges::replace(line, '\n', ' ');
    std::fprintf(stderr, "%s\n", line.c_str());
    file.AppendLine(std::move(line));
}

}  // namespace pellowin

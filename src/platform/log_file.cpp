#include "platform/log_file.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace pellowin {

LogFile::LogFile(std::filesystem::path file, std::uintmax_t maxBytes)
    : path(std::move(file)),
      maxBytes(maxBytes),
      stream(path, std::ios::app),
      sink([this](LogLevel level, std::string_view text) { Write(level, text); }) {
    std::error_code error;
    if (const std::uintmax_t existing = std::filesystem::file_size(path, error); !error) size = existing;
}

void LogFile::Write(LogLevel level, std::string_view text) {
    std::string line = fmt::format("{:%F %T} {}: {}", fmt::localtime(std::time(nullptr)), NameOf(level), text);
    std::ranges::replace(line, '\n', ' ');
    if (line.size() >= maxBytes) line.resize(maxBytes - 1);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);

    if (size + line.size() > maxBytes) BeginNewFile();
    stream.clear();  // A disk that was full may have room again.
    stream << line << std::flush;
    size += line.size();
}

void LogFile::BeginNewFile() {
    stream.close();
    std::error_code ignored;
    std::filesystem::rename(path, path.string() + ".1", ignored);
    stream.open(path, std::ios::trunc);
    size = 0;
}

}  // namespace pellowin

#pragma once

#include "core/log.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace pellowin {

/// Sends the log to standard error and to a file for as long as it lives. A full file becomes "<file>.1",
/// replacing the previous one, and a new file is begun.
class LogFile {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 1024 * 1024;

    explicit LogFile(std::filesystem::path file, std::uintmax_t maxBytes = kDefaultMaxBytes);

private:
    void Write(LogLevel level, std::string_view text);
    void BeginNewFile();

    std::filesystem::path path;
    std::uintmax_t maxBytes;
    std::uintmax_t size = 0;
    std::ofstream stream;
    LogSink sink;
};

}  // namespace pellowin

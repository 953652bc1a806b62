#pragma once

#include "core/log.h"
#include "platform/bounded_file.h"

namespace pellowin {

/// Sends the log to standard error and to a file of bounded size for as long as it lives.
class LogFile {
public:
    explicit LogFile(std::filesystem::path path, std::uintmax_t maxBytes = BoundedFile::kDefaultMaxBytes);

private:
    void Write(LogLevel level, std::string_view text);

    BoundedFile file;
    LogSink sink;
};

}  // namespace pellowin

#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace pellowin {

enum class LogLevel { Info, Warning, Error };

/// "info", "warning" or "error".
std::string_view NameOf(LogLevel level);

/// Receives every log line for as long as it exists. While there is no sink, lines go to standard error.
class LogSink {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    explicit LogSink(Handler handler);
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

private:
    Handler handler;
};

namespace Log {

void Write(LogLevel level, std::string_view text);

/// Writes the exception's message as an error.
void Exception(const std::exception& exception);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace pellowin

/*
 * Hands each log line to the handlers of the living sinks in the order they were created. The
 * sinks enter and leave one shared list in their constructor and destructor.
 */
#include "core/log.h"

#include <vector>

namespace pellowin {
namespace {

std::vector<const LogSink::Handler*>& Handlers() {
    static std::vector<const LogSink::Handler*> handlers;
    return handlers;
}

}  // namespace

std::string_view NameOf(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: break;
    }
    return "error";
}

LogSink::LogSink(Handler handler) : handler(std::move(handler)) {
    // `this->` matters: the plain name means the parameter, which is moved from and gone when the
    // constructor ends.
    Handlers().push_back(&this->handler);
}

LogSink::~LogSink() {
    std::erase(Handlers(), &handler);
}

void Log::Write(LogLevel level, std::string_view text) {
    if (Handlers().empty()) fmt::print(stderr, "{}: {}\n", NameOf(level), text);
    for (const LogSink::Handler* handler : Handlers()) (*handler)(level, text);
}

void Log::Exception(const std::exception& exception) {
    Write(LogLevel::Error, exception.what());
}

}  // namespace pellowin

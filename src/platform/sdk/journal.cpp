/*
 * Turns each event into one line of JSON, appends it to the service's file and tells listeners
 * about it. Without an analytics folder `path` stays empty, and listeners are all that hears the
 * event.
 */
#include "platform/sdk/journal.h"

#include <fmt/core.h>

#include "core/json.h"
#include "platform/device.h"

namespace pellowin {
namespace {

std::string Quoted(std::string_view text) {
    return PrintJson(DataNode::Text(std::string(text)));
}

std::string Members(const EventParameters& parameters) {
    std::string members;
    for (const auto& [name, value] : parameters) {
        const std::string text = TextOf(value);
        // Text is quoted and escaped as JSON, while numbers go in bare.
        members +=
            fmt::format(",{}:{}", Quoted(name), std::holds_alternative<std::string>(value) ? Quoted(text) : text);
    }
    // Drops the leading comma: `,"a":1,"b":2` becomes `"a":1,"b":2`. With no parameters the string
    // is empty and the erase does nothing.
    return members.erase(0, 1);
}

}  // namespace

Journal::Journal(const Device& device, std::string_view service) : clock(device.clock) {
    if (!device.analyticsFolder.empty()) path = device.analyticsFolder / fmt::format("{}.jsonl", service);
}

void Journal::Append(std::string_view event, const EventParameters& parameters) {
    OnAppended.Invoke(event, parameters);
    if (path.empty()) return;

    if (!file) {
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
        file.emplace(path);
    }
    file->AppendLine(fmt::format(R"({{"time":{},"event":{},"parameters":{{{}}}}})", clock->WallClockMs(), Quoted(event),
                                 Members(parameters)));
}

}  // namespace pellowin

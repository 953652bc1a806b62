#pragma once

#include <fmt/core.h>

#include "platform/sdk/journal.h"

namespace pellowin {

/// Collects what one service is sent, an event a line: `Name number=1 text='a'`.
class SentEvents : public Tracked {
public:
    explicit SentEvents(Journal& journal) { journal.OnAppended.Add(this, &SentEvents::Note); }

    std::vector<std::string> Take() { return std::exchange(lines, {}); }

private:
    void Note(std::string_view event, const EventParameters& parameters) {
        std::string& line = lines.emplace_back(event);
        for (const auto& [name, value] : parameters) {
            line += fmt::format(" {0}={2}{1}{2}", name, TextOf(value),
                                std::holds_alternative<std::string>(value) ? "'" : "");
        }
    }

    std::vector<std::string> lines;
};

}  // namespace pellowin

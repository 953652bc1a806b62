#pragma once

#include "core/strings.h"
#include "platform/sdk/event_parameters.h"

namespace pellowin {

/// Rewrites one kind of name so that every analytics service accepts it: letters, digits and underscores only, a letter
/// first, no reserved start, and of bounded length. It remembers its answers.
class AnalyticsNames {
public:
    /// In characters.
    static constexpr std::size_t MaxAnalyticsNameLength = 40;

    /// `fallback` stands for a blank name; `prefix` goes before one that starts wrongly.
    AnalyticsNames(std::string_view fallback, std::string_view prefix) : fallback(fallback), prefix(prefix) {}

    /// The answer is good until the next call.
    const std::string& Normalize(std::string_view name);
    /// The same, with "_1", "_2" and so on when `taken` already has that name.
    std::string NormalizeUnique(std::string_view name, const EventParameters& taken);

private:
    static constexpr std::size_t MaxNameCacheSize = 512;

    std::string Rewrite(std::string_view name) const;

    std::string_view fallback;
    std::string_view prefix;
    StringMap<std::string> cache;
};

}  // namespace pellowin

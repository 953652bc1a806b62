/*
 * Turns free-form names into ones the analytics services accept. Normalize trims a name and looks
 * it up, and on a miss has Rewrite replace characters, add the prefix and cut the length.
 * NormalizeUnique builds on that and tries numbers until the name is free.
 */
#include "game/analytics/analytics_names.h"

#include <array>

#include "core/lists.h"
#include "core/utf8.h"

namespace pellowin {
namespace {

constexpr std::array<std::string_view, 3> kReservedStarts{"firebase_", "google_", "ga_"};

/// The zero of each script's decimal digits. The other nine follow it.
constexpr char32_t kZeros[] = {
    0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66,
    0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50,
    0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10,
};

bool IsDigit(char32_t character) {
    // The subtraction is unsigned, so a character below the zero wraps round to a huge value and
    // fails the test, while '5' gives 5 and passes.
    return std::ranges::any_of(kZeros, [character](char32_t zero) { return character - zero < 10; });
}

bool HasReservedStart(std::string_view name) {
    return std::ranges::any_of(kReservedStarts, [name](std::string_view start) {
        return EqualsIgnoringCase(name.substr(0, start.size()), start);
    });
}

}  // namespace

const std::string& AnalyticsNames::Normalize(std::string_view name) {
    name = IsBlank(name) ? fallback : Trim(name);
    if (const auto known = cache.find(name); known != cache.end()) return known->second;
    // A full cache is emptied whole, which ends the life of the answers given out before.
    if (cache.size() >= MaxNameCacheSize) cache.clear();
    return cache.emplace(name, Rewrite(name)).first->second;
}

std::string AnalyticsNames::NormalizeUnique(std::string_view name, const EventParameters& taken) {
    const std::string& normal = Normalize(name);
    std::string candidate = normal;
    for (int number = 1; FindRow(taken, candidate, &EventParameters::value_type::first); ++number) {
        const std::string suffix = '_' + std::to_string(number);
        // The base is cut to make room for the number: a name of 40 characters keeps 38 before
        // "_1" and 37 before "_10".
        candidate = std::string(FirstCharacters(normal, MaxAnalyticsNameLength - suffix.size())) + suffix;
    }
    return candidate;
}

std::string AnalyticsNames::Rewrite(std::string_view name) const {
    std::string clean;
    while (!name.empty()) {
        // Taken before TakeCharacter moves the name on. A digit of another script keeps its own
        // bytes, and a character that is neither letter nor digit becomes one underscore, however
        // many bytes it has.
        const std::string_view bytes = FirstCharacters(name, 1);
        const char32_t character = TakeCharacter(name);
        clean += IsAsciiLetter(character) || IsDigit(character) ? bytes : "_";
    }
    // There is a first character to look at, since Normalize swaps a blank name for the fallback.
    // The prefix goes in before the cut, so it counts towards the length.
    if (!IsAsciiLetter(clean.front()) || HasReservedStart(clean)) clean.insert(0, prefix);
    return std::string(FirstCharacters(clean, MaxAnalyticsNameLength));
}

}  // namespace pellowin

/*
 * Reads a script line as a shrinking view, trimmed after each word so that the next one starts at
 * its front. The text is not copied, so it has to outlive the words taken from it. Input that does
 * not fit ends in `PlaytestFailure`.
 */
#include "playtest/script_line.h"

#include "core/strings.h"
#include "playtest/playtester.h"

namespace pellowin {

ScriptLine::ScriptLine(std::string_view text) : rest(Trim(text)) {}

bool ScriptLine::StartsWithNumber() const {
    return ParseNumber<double>(PeekWord()).has_value();
}

std::string_view ScriptLine::TakeWord() {
    if (rest.empty()) throw PlaytestFailure("the line ends too early");
    const std::string_view word = PeekWord();
    rest = Trim(rest.substr(word.size()));
    return word;
}

bool ScriptLine::TakeIf(std::string_view word) {
    if (PeekWord() != word) return false;
    TakeWord();
    return true;
}

double ScriptLine::TakeNumber() {
    const std::string_view word = TakeWord();
    const std::optional<double> number = ParseNumber<double>(word);
    if (!number || !std::isfinite(*number)) throw PlaytestFailure(fmt::format("\"{}\" is not a number", word));
    return *number;
}

int ScriptLine::TakeWholeNumber() {
    return TruncateToInt(TakeNumber());
}

Vec2 ScriptLine::TakePoint() {
    // Braces evaluate from left to right, so x is taken before y.
    return {static_cast<float>(TakeNumber()), static_cast<float>(TakeNumber())};
}

std::string_view ScriptLine::TakeRest() {
    if (rest.empty()) throw PlaytestFailure("the line ends too early");
    return std::exchange(rest, {});
}

// The last occurrence counts, and it needs text before it. For "within", the line "at 3 4 within
// 10" yields 10 and keeps "at 3 4"; the 2 skips both spaces. If no number follows, the line stays
// whole.
std::optional<double> ScriptLine::TakeEnding(std::string_view word) {
    const std::size_t at = rest.rfind(fmt::format(" {} ", word));
    if (at == std::string_view::npos) return std::nullopt;
    const std::optional<double> number = ParseNumber<double>(rest.substr(at + word.size() + 2));
    if (number) rest = Trim(rest.substr(0, at));
    return number;
}

}  // namespace pellowin

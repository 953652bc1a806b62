#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/vector.h"

namespace pellowin {

/// What is left to read of one line of a script. Taking what is not there throws `PlaytestFailure`.
class ScriptLine {
public:
    explicit ScriptLine(std::string_view text);

    bool IsEmpty() const { return rest.empty(); }
    bool StartsWithNumber() const;

    std::string_view TakeWord();
    /// Takes the next word only if it is `word`.
    bool TakeIf(std::string_view word);
    double TakeNumber();
    int TakeWholeNumber();
    Vec2 TakePoint();
    /// All that is left, which must be something.
    std::string_view TakeRest();
    /// Takes an ending such as "within 10" off the line.
    std::optional<double> TakeEnding(std::string_view word);

private:
    std::string_view PeekWord() const { return rest.substr(0, rest.find(' ')); }

    std::string_view rest;
};

}  // namespace pellowin

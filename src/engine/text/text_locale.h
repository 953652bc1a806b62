#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pellowin {

/// What every text needs to know of the player's language. The game fills in `Shared<TextLocale>()`.
class TextLocale {
public:
    struct Rules {
        bool isRightToLeft = false;
        /// Answers nothing for a key that has no text.
        std::function<std::optional<std::string>(std::string_view key)> translate;
        /// Empty for a language with Western digits.
        std::function<std::string(std::string_view text)> convertDigits;
    };

    const Rules& Current() const { return rules; }
    std::optional<std::string> Translate(std::string_view key) const {
        return rules.translate ? rules.translate(key) : std::nullopt;
    }
    /// Changes whenever the rules do.
    int Revision() const { return revision; }

    void Set(Rules value) {
        rules = std::move(value);
        ++revision;
    }

private:
    Rules rules;
    int revision = 0;
};

}  // namespace pellowin

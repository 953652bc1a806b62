/*
 * Reads a text from front to back, taking either a whole tag or one character at a time. Colour
 * tags change a stack that later characters copy their colour from, while `<br>` and sprites add a
 * character themselves. A tag that cannot be applied is left in place and read as plain
 * characters.
 */
#include "engine/text/rich_text.h"

#include <charconv>

#include "core/utf8.h"

namespace pellowin {
namespace {

constexpr char32_t kObjectPlaceholder = 0xFFFC;
// Bounds the search for '>' in bytes, brackets included. The longest colour tag, with eight hex
// digits, takes 17.
constexpr std::size_t kLongestTag = 20;

/// Leaves '\n' as the only line break and no other control character.
char32_t Printable(char32_t code) {
    if (code == '\n' || code == 0x85 || code == 0x2028 || code == 0x2029) return '\n';
    return code < ' ' || (code >= 0x7F && code < 0xA0) ? U' ' : code;
}

std::optional<int> ParseIndex(std::string_view digits) {
    int index = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, index);
    // The whole value must be a number: "12" gives 12, while "12a", an empty value and one too
    // large for an int are refused. So is -1, which marks an ordinary character.
    if (error != std::errc{} || end != last || index < 0) return std::nullopt;
    return index;
}

class Parser {
public:
    std::vector<RichCharacter> Parse(std::string_view text) {
        while (!text.empty() && characters.size() < kMaxTextLength) {
            if (TakeTag(text)) continue;
            const char32_t code = TakeCharacter(text);
            // Dropping '\r' makes "\r\n" a single line break.
            if (code != '\r') Append(Printable(code));
        }
        return std::move(characters);
    }

private:
    bool TakeTag(std::string_view& text) {
        if (text.front() != '<') return false;
        const std::size_t close = text.substr(0, kLongestTag).find('>');
        if (close == std::string_view::npos || !Apply(text.substr(1, close - 1))) return false;
        // For "<br>", `close` is 3, the tag is the two characters before it, and four are removed.
        text.remove_prefix(close + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        // Without a '=', `find` gives `npos`, adding one wraps to 0, and `value` is the whole tag.
        // It is used only after a prefix that contains '='.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag == "br") {
            Append('\n');
        } else if (tag == "/color") {
            // Returns to the enclosing colour; a closing tag with nothing open is swallowed.
            if (!colors.empty()) colors.pop_back();
        } else if (const auto color = tag.starts_with("color=") ? Color::Parse(value) : std::nullopt) {
            colors.push_back(*color);
        } else if (const auto sprite = tag.starts_with("sprite=") ? ParseIndex(value) : std::nullopt) {
            Append(kObjectPlaceholder, *sprite);
        } else {
            return false;
        }
        return true;
    }

    void Append(char32_t code, int sprite = -1) {
        characters.push_back({code, colors.empty() ? std::nullopt : std::optional(colors.back()), sprite});
    }

    std::vector<RichCharacter> characters;
    std::vector<Color> colors;
};

}  // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text) {
    return Parser().Parse(text);
}

}  // namespace pellowin

#pragma once

#include "core/strings.h"

namespace pellowin {

/// Removes one character from the front of `text`, which is not empty. Broken UTF-8 gives the replacement character.
char32_t TakeCharacter(std::string_view& text);
/// At most that many characters, with none cut in half.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

constexpr bool IsAsciiLetter(char32_t character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

/// Empty, or nothing but white space.
inline bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

}  // namespace pellowin

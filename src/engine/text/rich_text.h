#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "core/color.h"

namespace pellowin {

/// One character of a text, with what the tags around it say.
struct RichCharacter {
    char32_t code = 0;
    std::optional<Color> color;  ///< Empty outside every colour tag.
    int sprite = -1;             ///< The number of an inline sprite, or -1 for an ordinary character.
};

/// Longer texts are cut here, which bounds the time that laying one out can take.
inline constexpr std::size_t kMaxTextLength = 4096;

/// Decodes UTF-8 and reads the tags `<color=#RRGGBB>` (also `#RRGGBBAA`), `</color>`, `<sprite=N>` and
/// `<br>`. Anything else in angle brackets is ordinary text, and a broken byte becomes U+FFFD.
std::vector<RichCharacter> ParseRichText(std::string_view text);

}  // namespace pellowin

#pragma once

#include "core/color.h"
#include "engine/text/font.h"

namespace pellowin {

class FieldList;
class Typeface;

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Swaps left and right.
TextAlignment Mirrored(TextAlignment alignment);

/// The colour of every outline in the game's art.
inline constexpr Color kInk{0x2B / 255.0f, 0x16 / 255.0f, 0x38 / 255.0f};

/// How a text is set. `Fields` adds each member under its own name, so a component can list them among its own.
struct TextStyle {
    void Fields(FieldList& fields);
    bool operator==(const TextStyle&) const = default;

    /// Letters and digits always take the font of their script, and punctuation that of what it follows. This one
    /// serves for the rest.
    Font font = Font::Latin;
    float fontSize = 40;    ///< The em, in the units of the box.
    float minFontSize = 0;  ///< The smallest that `shrinkToFit` may choose; 0 is half of `fontSize`.
    bool shrinkToFit = true;
    bool wrap = true;
    TextAlignment alignment = TextAlignment::Center;
    float lineSpacing = 1;      ///< Multiplies the script's own distance between lines.
    float outline = 0.1f;       ///< Its width, in ems; 0 for none.
    float shadow = 0.07f;       ///< How far below the letters it falls, in ems; 0 for none.
    Color outlineColor = kInk;  ///< Also the shadow's.
};

}  // namespace pellowin

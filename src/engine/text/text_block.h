#pragma once

#include <string>

#include "engine/text/text_layout.h"

namespace pellowin {

/// Keeps the layout of a text that is asked for every frame, and makes a new one only when something changed.
class TextBlock {
public:
    /// In the scene's typeface.
    const TextLayout& Layout(std::string_view newText, const TextStyle& newStyle, Vec2 newBox);

private:
    std::string text;
    TextStyle style;
    Vec2 box;
    TextLayout layout;
};

}  // namespace pellowin

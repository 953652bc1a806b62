/*
 * Compares the text, style and box with those of the last layout, and replaces the layout that
 * earlier returned references point to only when one of them differs.
 */
#include "engine/text/text_block.h"

#include "engine/scene/scene.h"
#include "engine/text/typeface.h"

namespace pellowin {

const TextLayout& TextBlock::Layout(std::string_view newText, const TextStyle& newStyle, Vec2 newBox) {
    if (text == newText && style == newStyle && box == newBox) return layout;
    layout = TextLayout(Shared<Typeface>(), newText, newStyle, newBox);
    text = newText;
    style = newStyle;
    box = newBox;
    return layout;
}

}  // namespace pellowin

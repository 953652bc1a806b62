#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/color.h"
#include "core/rotation.h"
#include "engine/assets/sprite.h"
#include "engine/text/text_style.h"

namespace pellowin {

class DrawList;
struct Paint;

/// A text broken into lines and shaped, ready to be drawn any number of times. Making one needs no graphics device.
///
/// A paragraph that holds a Persian letter reads from right to left. Positions are in the units of the box, with the
/// origin at its bottom left corner and y up.
class TextLayout {
public:
    /// A glyph, or an inline sprite when `sprite` is set.
    struct Mark {
        Vec2 position;  ///< Of the pen, on the baseline; a sprite's centre.
        Font font = Font::Latin;
        unsigned glyph = 0;
        Sprite sprite;
        std::optional<Color> color;  ///< From a colour tag.
        std::size_t character = 0;   ///< Its index in the text, tags not counted.
    };

    /// Nothing to draw.
    TextLayout() = default;
    /// A side of `box` that is 0 or less sets no limit: the text is then aligned on the box's edge.
    TextLayout(const Typeface& typeface, std::string_view text, const TextStyle& style, Vec2 box);

    /// `paint.color` fills the letters outside colour tags; its alpha fades everything. The outline and shadow are
    /// those of `style`, and may change without a new layout.
    void Draw(DrawList& list, Typeface& typeface, const Matrix& transform, const TextStyle& style,
              const Paint& paint) const;

    /// What the lines cover.
    const Rect& Bounds() const { return bounds; }
    Vec2 Size() const { return bounds.Size(); }
    /// The style's size, or less when the text was shrunk to fit.
    float FontSize() const { return fontSize; }
    int LineCount() const { return lineCount; }
    /// Line by line, each from left to right.
    const std::vector<Mark>& Marks() const { return marks; }

    /// True when the text leaves its box, or a word had to be cut, even at the smallest size allowed.
    bool Overflows() const { return overflows; }
    /// The characters that neither font has; an unknown inline sprite counts as U+FFFC. They are not drawn.
    const std::u32string& MissingCharacters() const { return missing; }

private:
    class Builder;

    void DrawGlyphs(DrawList& list, Typeface& typeface, const Matrix& transform, float stroke, Paint paint,
                    bool useTagColors) const;

    std::vector<Mark> marks;
    std::u32string missing;
    Rect bounds;
    float fontSize = 0;
    int lineCount = 0;
    bool overflows = false;
};

}  // namespace pellowin

/*
 * Lists a text style's members as fields and swaps the left and right of an alignment.
 */
#include "engine/text/text_style.h"

#include "core/fields.h"

namespace pellowin {

TextAlignment Mirrored(TextAlignment alignment) {
    // The enum runs left, centre, right in each row, so `index % 3` is the column: TopRight, 2,
    // becomes 2 + 2 - 4 = 0, TopLeft.
    const auto index = static_cast<int>(alignment);
    return static_cast<TextAlignment>(index + 2 - 2 * (index % 3));
}

void TextStyle::Fields(FieldList& fields) {
    fields.Add("font", font);
    fields.Add("fontSize", fontSize);
    fields.Add("minFontSize", minFontSize);
    fields.Add("shrinkToFit", shrinkToFit);
    fields.Add("wrap", wrap);
    fields.Add("alignment", alignment);
    fields.Add("lineSpacing", lineSpacing);
    fields.Add("outline", outline);
    fields.Add("shadow", shadow);
    fields.Add("outlineColor", outlineColor);
}

}  // namespace pellowin

/*
 * Lays out the shown words in the widget's rectangle and draws them in its colour under the
 * inherited look. Measuring for `ContentSize` has blocks of its own, apart from the one that is
 * drawn.
 */
#include "engine/ui/text.h"

#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/text/text_locale.h"
#include "engine/text/typeface.h"

namespace pellowin {

void Text::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    words.Fields(fields);
    style.Fields(fields);
    fields.Add("mirror", mirror);
}

TextAlignment Text::ShownAlignment() const {
    return mirror && Shared<TextLocale>().Current().isRightToLeft ? Mirrored(style.alignment) : style.alignment;
}

const TextLayout& Text::Layout() {
    // A copy, so that `style` keeps the alignment it was given and can be mirrored anew when the
    // language changes.
    TextStyle shownStyle = style;
    shownStyle.alignment = ShownAlignment();
    return block.Layout(ShownText(), shownStyle, GetRect().LaidOutRect().Size());
}

std::optional<Vec2> Text::ContentSize(Vec2 limit) {
    // Rounded up with a unit to spare, so that the text neither wraps nor shrinks in a box of its own size.
    const Vec2 size = (limit.x > 0 ? wrappedBlock : freeBlock).Layout(ShownText(), style, {limit.x, 0}).Size();
    return Vec2{std::ceil(size.x) + 1, std::ceil(size.y) + 1};
}

void Text::Draw(DrawList& list, const Matrix& transform, const Look& look) {
    const Rect& area = GetRect().LaidOutRect();
    // An empty rectangle does not tell where the text lands, so only one with an area can rule out
    // drawing.
    if (!area.IsEmpty() && !transform.ApplyToRect(area).Overlaps(list.Clip())) return;
    Layout().Draw(list, Shared<Typeface>(), transform * Matrix{.origin = area.min}, style, look.Apply({GetColor()}));
}

}  // namespace pellowin

/*
 * Draws a laid-out text in the world, with one placement for drawing and bounds.
 */
#include "engine/text/world_text.h"

#include "engine/scene/scene.h"
#include "engine/text/typeface.h"

namespace pellowin {

void WorldText::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    style.Fields(fields);
    words.Fields(fields);
    fields.Add("size", size);
}

Rect WorldText::Bounds() const {
    return Placement().ApplyToRect(Layout().Bounds());
}

void WorldText::Draw(DrawList& list, const Camera&) {
    Layout().Draw(list, Shared<Typeface>(), Placement(), style, OwnPaint());
}

Matrix WorldText::Placement() const {
    // The layout's origin is the box's bottom left corner, so a box of 4 by 2 moves by (-2, -1).
    return GetObject().LocalToWorld() * Matrix{.origin = -size / 2};
}

}  // namespace pellowin

/*
 * Applies the inherited look to a paint, and ties a widget to its object's rectangle.
 */
#include "engine/ui/widget.h"

#include "engine/render/draw_list.h"

namespace pellowin {

Paint Look::Apply(Paint paint) const {
    paint.color.a *= alpha;
    paint.saturation *= saturation;
    return paint;
}

RectTransform& Widget::GetRect() const {
    // Fetched on first use, which adds a rectangle if there is none, and again if the reference
    // has become empty.
    if (!rect) rect = &RectTransform::Of(GetObject());
    return *rect;
}

Rect Widget::LaidOutScreenRect() const {
    return GetObject().LocalToWorld().ApplyToRect(GetRect().LaidOutRect());
}

void Graphic::Fields(FieldList& fields) {
    fields.Add("color", color);
    fields.Add("raycastTarget", raycastTarget);
}

}  // namespace pellowin

/*
 * Sizes a rectangle by the first widget on its object that reports a content size.
 */
#include "engine/ui/layout/content_size_fitter.h"

#include <algorithm>

namespace pellowin {

void ContentSizeFitter::Fields(FieldList& fields) {
    fields.Add("width", width);
    fields.Add("height", height);
    fields.Add("maxWidth", maxWidth);
    fields.Add("minHeight", minHeight);
}

bool ContentSizeFitter::Arrange() {
    RectTransform& area = GetRect();
    Vec2 size = area.Size();
    if (width) size.x = std::min(Measure({}).value_or(size).x, maxWidth);
    // Measured with the width settled above, since wrapping makes the height depend on it. Without
    // a content size the old height stays, but not below `minHeight`.
    if (height) size.y = std::max(Measure({size.x, 0}).value_or(size).y, minHeight);
    return area.SetSize(size);
}

std::optional<Vec2> ContentSizeFitter::Measure(Vec2 limit) const {
    for (const Ref<Widget>& widget : GetRect().Widgets()) {
        if (const std::optional<Vec2> size = widget->ContentSize(limit)) return size;
    }
    return std::nullopt;
}

}  // namespace pellowin

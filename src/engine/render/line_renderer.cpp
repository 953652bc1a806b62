/*
 * Draws a ribbon as one quad per pair of neighbouring points, whose shared edges, width and tint
 * all come from `CrossSection`.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace pellowin {

void LineRenderer::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    fields.Add("points", points);
    fields.Add("useWorldSpace", useWorldSpace);
    fields.Add("width", width);
    fields.Add("endWidthScale", endWidthScale);
    fields.Add("endColor", endColor);
    fields.Add("sprite", sprite);
}

Rect LineRenderer::Bounds() const {
    // Starts the union at a point of the ribbon itself, or at the object when there are no points.
    Rect bounds = Rect::Around(points.empty() ? GetObject().Position().XY() : WorldPoint(0), {});
    for (std::size_t i = 0; i < points.size(); ++i) bounds = bounds.Union(Rect::Around(WorldPoint(i), {width, width}));
    return bounds;
}

void LineRenderer::Draw(DrawList& list, const Camera&) {
    // Fewer than two points draw nothing, which also keeps `CrossSection` from dividing by a
    // `last` of 0.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto from = CrossSection(i - 1);
        const auto to = CrossSection(i);
        list.AddQuad({}, {from[0], to[0], to[1], from[1]}, sprite, OwnPaint());
    }
}

Vec2 LineRenderer::WorldPoint(std::size_t index) const {
    return (useWorldSpace ? points[index] : GetObject().TransformPoint(points[index])).XY();
}

// The edge stands across the line from the previous point to the next, so both quads at a bend
// meet in it. For (0,0), (1,0), (1,1) the middle direction is diagonal and `toLeft` points up and
// left. `share` goes by index, not distance: there it is 0.5, so an `endWidthScale` of 0 halves
// the width.
std::array<Corner, 2> LineRenderer::CrossSection(std::size_t index) const {
    const std::size_t last = points.size() - 1;
    const float share = static_cast<float>(index) / static_cast<float>(last);
    const Vec2 along = (WorldPoint(std::min(index + 1, last)) - WorldPoint(index == 0 ? 0 : index - 1)).Normalized();
    const Vec2 toLeft = Vec2{-along.y, along.x} * (width * Lerp(1.0f, endWidthScale, share) / 2);
    const Color tint = Lerp(kWhite, endColor, share);
    return {Corner{WorldPoint(index) - toLeft, {share, 0}, tint}, Corner{WorldPoint(index) + toLeft, {share, 1}, tint}};
}

}  // namespace pellowin

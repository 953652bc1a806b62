/*
 * Collects a frame's shapes as quads in window pixels. Each shape passes through its transform and
 * the current view in Add, which drops what cannot be seen, stores what lies wholly inside the
 * clip, and sends the rest to AddClipped to be cut and split into quads again. Instanced draws are
 * kept apart, with the state they were added under.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace pellowin {
namespace {

/// A quad with as many corners as four cuts can leave it, even when it is twisted.
struct Polygon {
    // A cut that keeps k of n corners adds at most twice the smaller of k and n - k. Four corners
    // can so grow to 6, 9, 13 and 19.
    std::array<Corner, 20> corners;
    std::size_t count = 0;
};

Corner Between(const Corner& a, const Corner& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

/// The part of `polygon` whose position along `axis` is at least `limit`.
Polygon Cut(const Polygon& polygon, Vec2 axis, float limit) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Corner& from = polygon.corners[i];
        const Corner& to = polygon.corners[(i + 1) % polygon.count];
        const float fromDepth = Dot(from.position, axis) - limit;
        const float toDepth = Dot(to.position, axis) - limit;
        if (fromDepth >= 0) kept.corners[kept.count++] = from;
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            // Depths of 3 and -1 cross at t = 3/4. The signs differ here, so the divisor is never
            // 0.
            kept.corners[kept.count++] = Between(from, to, fromDepth / (fromDepth - toDepth));
        }
    }
    return kept;
}

Corners CornersOf(const Rect& area, const Rect& uv) {
    return {Corner{area.min, uv.min}, Corner{{area.max.x, area.min.y}, {uv.max.x, uv.min.y}}, Corner{area.max, uv.max},
            Corner{{area.min.x, area.max.y}, {uv.min.x, uv.max.y}}};
}

}  // namespace

Paint Paint::Of(Color color, const Material& material) {
    return {.color = color,
            .blend = material.blend,
            .flashAmount = material.flashAmount,
            .flashColor = material.flashColor,
            .shading = material.shader.empty() ? nullptr : &material};
}

void DrawList::Reset(Vec2 newWindowSize) {
    backdrop = {};
    quads.clear();
    instancedDraws.clear();
    windowSize = newWindowSize;
    view = {};
    clip = {{}, windowSize};
    ++frame;
}

void DrawList::AddBackground(Color color) {
    // Only an opaque fill with nothing before it can become the backdrop, since that lies behind
    // everything. Later ones are quads, to keep their place in the order.
    if (color.a >= 1 && backdrop.area.IsEmpty() && quads.empty() && instancedDraws.empty()) {
        backdrop = {clip, color};
    } else if (color.a > 0 && !clip.IsEmpty()) {
        // The clip is already in window pixels, so the quad skips Add and its view.
        quads.push_back({.corners = CornersOf(clip, kUnitRect), .paint = {color}});
    }
}

void DrawList::AddRect(const Matrix& transform, const Rect& area, Sprite sprite, const Paint& paint, const Rect& uv) {
    // A negative width or height passes this test; only zero is refused.
    if (area.Width() != 0 && area.Height() != 0) Add(transform, {CornersOf(area, uv), sprite, nullptr, paint});
}

void DrawList::AddStencil(const Matrix& transform, const Rect& area, const Stencil& stencil, const Paint& paint) {
    if (!stencil.coverage.empty()) Add(transform, {CornersOf(area, kUnitRect), {}, &stencil, paint});
}

void DrawList::AddQuad(const Matrix& transform, const Corners& corners, Sprite sprite, const Paint& paint) {
    Add(transform, {corners, sprite, nullptr, paint});
}

void DrawList::AddInstanced(const InstancedDraw& draw) {
    // The number of quads so far records where the draw belongs between them, and the view and
    // clip are copied because both may change later.
    if (draw.instanceCount > 0 && !clip.IsEmpty()) instancedDraws.push_back({draw, quads.size(), view, clip});
}

void DrawList::Add(const Matrix& transform, Quad quad) {
    if (quad.paint.color.a <= 0 || clip.IsEmpty()) return;
    // Starts inside out, so the first corner sets all four sides.
    Rect bounds{{kUnlimited, kUnlimited}, {-kUnlimited, -kUnlimited}};
    for (Corner& corner : quad.corners) {
        const Vec2 p = corner.position = view.ApplyToPoint(transform.ApplyToPoint(corner.position)).XY();
        // The sum tests both coordinates at once; one bad corner drops the whole shape.
        if (!std::isfinite(p.x + p.y)) return;
        bounds = {{std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)},
                  {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)}};
    }
    if (bounds.IsEmpty() || !clip.Overlaps(bounds)) return;
    // If both extremes are inside the clip, so is every corner, and no cut is needed.
    if (clip.Contains(bounds.min) && clip.Contains(bounds.max)) {
        quads.push_back(quad);
    } else {
        AddClipped(quad);
    }
}

// Cutting the geometry, rather than setting a scissor, keeps masked and unmasked shapes in one draw call.
void DrawList::AddClipped(Quad quad) {
    Polygon polygon;
    for (const Corner& corner : quad.corners) polygon.corners[polygon.count++] = corner;
    // An upper limit is a lower one along the opposite axis: x <= 540 is the same as -x >= -540.
    polygon = Cut(Cut(polygon, {1, 0}, clip.min.x), {-1, 0}, -clip.max.x);
    polygon = Cut(Cut(polygon, {0, 1}, clip.min.y), {0, -1}, -clip.max.y);

    const auto& fan = polygon.corners;
    // Each quad covers two triangles of the fan. Five corners give 0, 1, 2, 3 and then 0, 3, 4, 4,
    // a triangle with its last corner repeated. Fewer than three corners add nothing.
    for (std::size_t i = 1; i + 1 < polygon.count; i += 2) {
        quad.corners = {fan[0], fan[i], fan[i + 1], fan[std::min(i + 2, polygon.count - 1)]};
        quads.push_back(quad);
    }
}

}  // namespace pellowin

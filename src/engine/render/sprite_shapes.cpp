/*
 * Builds sliced, tiled and partly filled sprites out of the list's plain rectangles and quads.
 * Each shape works out matching pieces of the area and of the picture, the latter as shares from 0
 * to 1. Tiling first asks `VisibleArea` what can be seen, so even a practically endless area
 * yields a limited number of copies.
 */
#include "engine/render/sprite_shapes.h"

#include <algorithm>

namespace pellowin {
namespace {

/// More copies than this along one side would be finer than the pixels, and only stall the frame.
constexpr int kMostTiles = 128;

/// The four cuts of a nine-slice along one axis, in the area and in the picture.
struct Cuts {
    Cuts(float from, float to, float lowBorder, float highBorder, float artLength, float pixelSize) {
        const float borders = lowBorder + highBorder;
        // Borders shrink together when they do not fit: 60 and 40 pixels at 0.02 need 2 units, so
        // in a length of 1 the scale falls to 0.01 and the cuts are 0, 0.6, 0.6, 1. The picture's
        // cuts stay the same. Without borders the middle part covers everything.
        const float scale = borders > 0 ? std::min(pixelSize, (to - from) / borders) : 0;
        area = {from, from + lowBorder * scale, to - highBorder * scale, to};
        uv = {0, lowBorder / artLength, 1 - highBorder / artLength, 1};
    }

    std::array<float, 4> area;
    std::array<float, 4> uv;
};

Vec2 PointIn(const Rect& area, Vec2 share) {
    return area.min + area.Size() * share;
}

// The inverse of `PointIn`, for an area that is not empty. Results are not clamped, so for a tile
// the whole part numbers the copies beside it.
Vec2 ShareOf(const Rect& area, Vec2 point) {
    return {(point.x - area.min.x) / area.Width(), (point.y - area.min.y) / area.Height()};
}

/// A fan of triangles from the centre, an eighth of a turn each so that they reach the corners.
void DrawSector(DrawList& list, const Matrix& transform, const Rect& area, Sprite sprite, Degrees sweep,
                const Paint& paint) {
    constexpr Degrees kEighth = 45;
    constexpr Vec2 kCenter{0.5f, 0.5f};
    const auto cornerAt = [&](Degrees turned) {
        const Vec2 ray = Vec2::FromAngle(90 + std::copysign(turned, sweep));
        // Stretches the ray until its longer component is 0.5, which puts it on the edge of the
        // unit square: a turn of 45 to the left gives (0, 1), the top left corner.
        const Vec2 uv = kCenter + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
        return Corner{PointIn(area, uv), uv};
    };
    // A sweep of 100 makes sectors of 45, 45 and 10. Each is a quad with its last corner doubled,
    // so that only one triangle has any area.
    for (Degrees turned = 0; turned < std::abs(sweep); turned += kEighth) {
        const Corner last = cornerAt(std::min(turned + kEighth, std::abs(sweep)));
        list.AddQuad(transform, {Corner{area.Center(), kCenter}, cornerAt(turned), last, last}, sprite, paint);
    }
}

}  // namespace

void DrawSliced(DrawList& list, const Matrix& transform, const Rect& area, Sprite sprite, float pixelSize,
                const Paint& paint) {
    if (area.IsEmpty()) return;
    const Cuts x(area.min.x, area.max.x, sprite->borderMin.x, sprite->borderMax.x, sprite->bounds.Width(), pixelSize);
    const Cuts y(area.min.y, area.max.y, sprite->borderMin.y, sprite->borderMax.y, sprite->bounds.Height(), pixelSize);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            list.AddRect(transform, {{x.area[column], y.area[row]}, {x.area[column + 1], y.area[row + 1]}}, sprite,
                         paint, {{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}});
        }
    }
}

void DrawTiled(DrawList& list, const Matrix& transform, const Rect& area, Sprite sprite, const Rect& tile,
               const Paint& paint) {
    const Rect shown = area.Intersection(VisibleArea(list, transform));
    if (shown.IsEmpty() || tile.IsEmpty()) return;
    // For a tile from 0 to 2 and a visible part from 3 to 7, the shares are 1.5 and 3.5, `first`
    // is 1 and `count` 2.5, so copies 1, 2 and 3 are made.
    const Vec2 start = ShareOf(tile, shown.min);
    const Vec2 first{std::floor(start.x), std::floor(start.y)};
    const Vec2 count = ShareOf(tile, shown.max) - first;
    for (float row = 0; row < std::min<float>(count.y, kMostTiles); ++row) {
        for (float column = 0; column < std::min<float>(count.x, kMostTiles); ++column) {
            // Neighbours compute their common edge from the same numbers, so no crack opens between them.
            const Vec2 index = first + Vec2{column, row};
            const Rect copy{PointIn(tile, index), PointIn(tile, index + Vec2{1, 1})};
            // Cut by `area`, not by the visible part, and the picture is cropped to match: if the
            // area starts at 3, the copy from 2 to 4 shows only its right half.
            const Rect part = copy.Intersection(area);
            if (!part.IsEmpty())
                list.AddRect(transform, part, sprite, paint, {ShareOf(copy, part.min), ShareOf(copy, part.max)});
        }
    }
}

void DrawFilled(DrawList& list, const Matrix& transform, const Rect& area, Sprite sprite, FillDirection direction,
                float amount, const Paint& paint) {
    amount = Clamp01(amount);
    // The same shares pick the part of the picture and the part of the area, so the sprite is
    // cropped and not squeezed. `FromRight` at 0.25 shows 0.75 to 1 of both.
    Rect uv = kUnitRect;
    switch (direction) {
        case FillDirection::FromLeft: uv.max.x = amount; break;
        case FillDirection::FromRight: uv.min.x = 1 - amount; break;
        case FillDirection::FromBottom: uv.max.y = amount; break;
        case FillDirection::FromTop: uv.min.y = 1 - amount; break;
        case FillDirection::Clockwise: return DrawSector(list, transform, area, sprite, -360 * amount, paint);
        case FillDirection::CounterClockwise: return DrawSector(list, transform, area, sprite, 360 * amount, paint);
    }
    list.AddRect(transform, {PointIn(area, uv.min), PointIn(area, uv.max)}, sprite, paint, uv);
}

Rect VisibleArea(const DrawList& list, const Matrix& transform) {
    const Matrix toPixels = list.View() * transform;
    // Depth is dropped, leaving a plain 2D mapping to invert, and the clip rectangle is then
    // carried back through it.
    const Matrix flat{.right = toPixels.right.XY(), .up = toPixels.up.XY(), .origin = toPixels.origin.XY()};
    return flat.Inverse().ApplyToRect(list.Clip());
}

}  // namespace pellowin

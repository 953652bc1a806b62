#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace pellowin {

/// A ribbon through a list of points, such as a beam.
///
/// Fields: those of `Renderer`, and the members below.
class LineRenderer final : public Renderer {
public:
    void Fields(FieldList& fields) override;
    Rect Bounds() const override;

    std::vector<Vec3> points;
    bool useWorldSpace = true;  ///< Otherwise the points are in the object's space.
    float width = 0.1f;         ///< In world units.
    float endWidthScale = 1;    ///< Multiplies the width at the last point.
    Color endColor;             ///< Multiplies the colour at the last point.
    Sprite sprite;              ///< Stretched from the first point (its left) to the last; without one, a plain colour.

private:
    void Draw(DrawList& list, const Camera& camera) override;

    Vec2 WorldPoint(std::size_t index) const;
    /// The ribbon's right and left edge at a point.
    std::array<Corner, 2> CrossSection(std::size_t index) const;
};

}  // namespace pellowin

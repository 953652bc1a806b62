#pragma once

#include <vector>

#include "core/vector.h"

namespace pellowin {

/// A designer's function of one variable: it passes through its points and keeps its end values past its ends.
///
/// In a file it is a number (a constant), `[[x, y], ...]` (straight lines) or `{smooth: [[x, y], ...]}` (a spline that
/// never overshoots a point).
class Curve {
public:
    enum class Shape { Linear, Smooth };

    /// 0 everywhere.
    Curve() = default;
    /// `points` ascend in x.
    explicit Curve(std::vector<Vec2> points, Shape shape = Shape::Linear) : points(std::move(points)), shape(shape) {}
    static Curve Constant(float value) { return Curve({Vec2{0, value}}); }

    float Evaluate(float x) const;
    const std::vector<Vec2>& Points() const { return points; }

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Vec2> points;
    Shape shape = Shape::Linear;
};

}  // namespace pellowin

#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace pellowin {

/// The point of the road straight below `object`, where an ability that works along the road starts.
inline std::optional<Vec2> GroundBelow(const Object& object, LayerMask groundMask) {
    constexpr float kDepth = 50;
    const auto hit = Physics::Raycast(object.Position().XY(), {0, -1}, kDepth, groundMask);
    return hit ? std::optional(hit->point) : std::nullopt;
}

}  // namespace pellowin

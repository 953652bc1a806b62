#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/assets/layers.h"
#include "engine/physics/collider.h"

namespace pellowin {

/// Which colliders a query sees. A plain `LayerMask` converts to one that sees triggers too.
struct ContactFilter {
    LayerMask layers = LayerMask::All();
    bool useTriggers = true;

    constexpr ContactFilter() = default;
    constexpr ContactFilter(LayerMask layers, bool useTriggers = true) : layers(layers), useTriggers(useTriggers) {}
    static constexpr ContactFilter Solid(LayerMask layers) { return {layers, false}; }
};

/// Where a cast met a collider. One that starts inside a collider hits it at distance 0, facing backwards.
struct CastHit {
    Collider* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

/// Questions about the running colliders. Answers come nearest first, and their pointers hold until the frame's end.
/// A `direction` may have any length; without one nothing is hit. Only the forms that answer a vector allocate.
namespace Physics {

std::optional<CastHit> Raycast(Vec2 origin, Vec2 direction, float distance, ContactFilter filter = {});

/// Sweeps a `Shape::Box`, `Circle` or `Capsule`.
std::optional<CastHit> Cast(const Shape& shape, Vec2 direction, float distance, ContactFilter filter = {});
std::vector<CastHit> CastAll(const Shape& shape, Vec2 direction, float distance, ContactFilter filter = {});

/// Fills `buffer` with the overlapping colliders nearest to the shape's centre, and answers the part it filled.
std::span<Collider*> Overlap(const Shape& shape, ContactFilter filter, std::span<Collider*> buffer);
std::vector<Collider*> OverlapAll(const Shape& shape, ContactFilter filter = {});

/// In units a second squared.
Vec2 Gravity();

}  // namespace Physics
}  // namespace pellowin

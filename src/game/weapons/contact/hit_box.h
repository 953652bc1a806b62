#pragma once

#include <span>

#include "core/vector.h"
#include "engine/assets/layers.h"

namespace pellowin {

class Collider;
class Object;

/// A box in an object's own units, which moves, turns and grows with it.
struct HitBox {
    void Validate();

    /// Fills `buffer` with the solid colliders in the box, and answers the part it filled.
    std::span<Collider*> Overlap(const Object& carrier, std::span<Collider*> buffer) const;

    Vec2 size{1, 1};
    Vec2 offset;
    LayerMask layers = LayerMask::All();
};

}  // namespace pellowin

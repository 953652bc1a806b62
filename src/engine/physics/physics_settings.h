#pragma once

#include <array>

#include "engine/assets/layers.h"

namespace pellowin {

/// Gravity and the collision matrix, from the asset "Engine/Physics".
class PhysicsSettings final : public Asset {
public:
    void Fields(FieldList& fields) override;
    void Validate() override;

    Vec2 Gravity() const { return gravity; }
    /// The layers whose colliders bump into, or set off, those on `layer`.
    LayerMask LayersMetBy(int layer) const { return matrix[layer]; }

private:
    Vec2 gravity;
    std::map<std::string, LayerMask> meets;
    std::array<LayerMask, Layers::kMaxCount> matrix;
};

}  // namespace pellowin

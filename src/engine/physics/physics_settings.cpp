/*
 * Reads gravity and the `meets` lists, and turns those into a symmetric layer matrix.
 */
#include "engine/physics/physics_settings.h"

namespace pellowin {

void PhysicsSettings::Fields(FieldList& fields) {
    fields.Add("gravity", gravity).Required();
    fields.Add("meets", meets);
}

void PhysicsSettings::Validate() {
    for (const auto& [name, others] : meets) {
        const int layer = Layers::Current().IndexOf(name);
        matrix[layer] = matrix[layer] | others;
        for (int other = 0; other < Layers::kMaxCount; ++other) {
            // Mirrors the entry: if only layer 2 lists layer 5, row 5 still gains layer 2.
            if (others.Contains(other)) matrix[other] = matrix[other] | LayerMask::OfIndex(layer);
        }
    }
}

}  // namespace pellowin

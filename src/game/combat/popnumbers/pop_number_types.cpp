/*
 * Registers the damage number renderer by name with the type registry it is given.
 */
#include "game/combat/popnumbers/pop_number_types.h"

#include "game/combat/popnumbers/gpu_pop_number_renderer.h"

namespace pellowin {

void AddPopNumberTypes(TypeRegistry& types) {
    types.Add<GpuPopNumberRenderer>("GpuPopNumberRenderer");
}

}  // namespace pellowin

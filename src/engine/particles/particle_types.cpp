/*
 * Registers `ParticleSystem` under its own class name in the given registry.
 */
#include "engine/particles/particle_types.h"

#include "engine/particles/particle_system.h"

namespace pellowin {

void AddParticleTypes(TypeRegistry& types) {
    types.Add<ParticleSystem>("ParticleSystem");
}

}  // namespace pellowin

/*
 * Declares the particle registration, for which a forward-declared `TypeRegistry` is enough.
 */
#pragma once

namespace pellowin {

class TypeRegistry;

void AddParticleTypes(TypeRegistry& types);

}  // namespace pellowin

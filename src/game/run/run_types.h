/*
 * Declares the one function that registers the run's component types.
 */
#pragma once

namespace pellowin {

class TypeRegistry;

void AddRunTypes(TypeRegistry& types);

}  // namespace pellowin

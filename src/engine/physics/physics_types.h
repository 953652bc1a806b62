/*
 * Declares the single entry point that adds types to a registry.
 */
#pragma once

namespace pellowin {

class TypeRegistry;

void AddPhysicsTypes(TypeRegistry& types);

}  // namespace pellowin

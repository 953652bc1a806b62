/*
 * Declares the function that adds the tutorial's component types to a registry.
 */
#pragma once

namespace pellowin {

class TypeRegistry;

void AddTutorialTypes(TypeRegistry& types);

}  // namespace pellowin

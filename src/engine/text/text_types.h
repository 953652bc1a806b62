/*
 * Declares the function that adds the text types to a registry.
 */
#pragma once

namespace pellowin {

class TypeRegistry;

void AddTextTypes(TypeRegistry& types);

}  // namespace pellowin

/*
 * Declares the function that adds the frame layer's types to a registry.
 */
#pragma once

namespace pellowin {

class TypeRegistry;

void AddFrameTypes(TypeRegistry& types);

}  // namespace pellowin

/*
 * Declares the one call that registers the rendering components.
 */
#pragma once

namespace pellowin {

class TypeRegistry;

void AddRenderTypes(TypeRegistry& types);

}  // namespace pellowin

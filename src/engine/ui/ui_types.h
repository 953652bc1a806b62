/*
 * Declares the call that registers the interface's component types by name.
 */
#pragma once

namespace pellowin {

class TypeRegistry;

void AddUiTypes(TypeRegistry& types);

}  // namespace pellowin

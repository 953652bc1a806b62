/*
 * Declares the one call that registers the menus' component types.
 */
#pragma once

namespace pellowin {

class TypeRegistry;

void AddMenuTypes(TypeRegistry& types);

}  // namespace pellowin

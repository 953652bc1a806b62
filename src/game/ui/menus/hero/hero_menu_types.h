/*
 * Declares the single call that registers the hero menu's component types.
 */
#pragma once

namespace pellowin {

class TypeRegistry;

void AddHeroMenuTypes(TypeRegistry& types);

}  // namespace pellowin

/*
 * Declares the one call that registers the hero's component types.
 */
#pragma once

namespace pellowin {

class TypeRegistry;

void AddHeroTypes(TypeRegistry& types);

}  // namespace pellowin

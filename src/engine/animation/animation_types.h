/*
 * Declares the function that registers the animation types.
 */
#pragma once

namespace pellowin {

class TypeRegistry;

void AddAnimationTypes(TypeRegistry& types);

}  // namespace pellowin

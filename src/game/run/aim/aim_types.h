/*
 * Declares the one call that registers the aiming components' types.
 */
#pragma once

namespace pellowin {

class TypeRegistry;

void AddAimTypes(TypeRegistry& types);

}  // namespace pellowin

/*
 * Declares the one call that registers the game's data types.
 */
#pragma once

namespace pellowin {

class TypeRegistry;

void AddDataTypes(TypeRegistry& types);

}  // namespace pellowin

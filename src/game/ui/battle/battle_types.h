/*
 * Declares the function that adds the battle interface's types to a registry.
 */
#pragma once

namespace pellowin {

class TypeRegistry;

void AddBattleTypes(TypeRegistry& types);

}  // namespace pellowin

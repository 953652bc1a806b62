/*
 * Declares the call that enters the combat components into a registry.
 */
#pragma once

namespace pellowin {

class TypeRegistry;

void AddCombatTypes(TypeRegistry& types);

}  // namespace pellowin

/*
 * Declares the registration of weapon types, with the registry merely forward-declared.
 */
#pragma once

namespace pellowin {

class TypeRegistry;

void AddWeaponTypes(TypeRegistry& types);

}  // namespace pellowin

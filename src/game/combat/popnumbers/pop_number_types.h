/*
 * Declares the registration of the damage number types, needing only a forward-declared registry.
 */
#pragma once

namespace pellowin {

class TypeRegistry;

void AddPopNumberTypes(TypeRegistry& types);

}  // namespace pellowin

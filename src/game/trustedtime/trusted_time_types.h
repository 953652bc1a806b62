/*
 * Declares the registration hook, needing only a forward declaration of `TypeRegistry`.
 */
#pragma once

namespace pellowin {

class TypeRegistry;

void AddTrustedTimeTypes(TypeRegistry& types);

}  // namespace pellowin

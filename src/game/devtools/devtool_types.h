/*
 * Declares the one call that enters the developer tools' types in a registry.
 */
#pragma once

namespace pellowin {

class TypeRegistry;

void AddDevToolTypes(TypeRegistry& types);

}  // namespace pellowin

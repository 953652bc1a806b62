/*
 * Declares the registration; its reference parameter needs only a forward declaration.
 */
#pragma once

namespace pellowin {

class TypeRegistry;

void AddDeviceTypes(TypeRegistry& types);

}  // namespace pellowin

/*
 * Declares the call that registers the ad component types by name.
 */
#pragma once

namespace pellowin {

class TypeRegistry;

void AddAdTypes(TypeRegistry& types);

}  // namespace pellowin

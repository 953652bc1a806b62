/*
 * Declares the call that adds the engine's asset types to a registry.
 */
#pragma once

namespace pellowin {

class TypeRegistry;

void AddAssetTypes(TypeRegistry& types);

}  // namespace pellowin

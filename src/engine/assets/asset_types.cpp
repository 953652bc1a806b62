/*
 * Registers `Layers` under the name that data files give as `type`.
 */
#include "engine/assets/asset_types.h"

#include "engine/assets/layers.h"

namespace pellowin {

void AddAssetTypes(TypeRegistry& types) {
    types.Add<Layers>("Layers");
}

}  // namespace pellowin

/*
 * Registers types of the frame layer with the type registry, each under a text equal to its class
 * name.
 */
#include "game/frame/frame_types.h"

#include "game/frame/resources/pooled_object_lifetime.h"
#include "game/frame/resources/resource_manager.h"
#include "game/frame/resources/select_weapon_for_level_config.h"
#include "game/frame/screens/loading_screen.h"
#include "game/frame/screens/popup.h"

namespace pellowin {

// The text is separate from the type, so renaming a class does not change the name it is
// registered under.
void AddFrameTypes(TypeRegistry& types) {
    types.Add<LoadingScreen>("LoadingScreen");
    types.Add<LoadingSpinnerPopup>("LoadingSpinnerPopup");
    types.Add<PooledObjectLifetime>("PooledObjectLifetime");
    types.Add<ResourceManager>("ResourceManager");
    types.Add<ResourcesSet>("ResourcesSet");
    types.Add<SelectWeaponForLevelConfig>("SelectWeaponForLevelConfig");
}

}  // namespace pellowin

/*
 * Fills one registry by handing it to the registration function of each library in turn, the
 * engine's first and then the game's. It keeps no state and checks nothing itself.
 */
#include "app/type_list.h"

#include "engine/animation/animation_types.h"
#include "engine/assets/asset_types.h"
#include "engine/audio/audio_types.h"
#include "engine/particles/particle_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/text/text_types.h"
#include "engine/ui/ui_types.h"
#include "game/ads/ad_types.h"
#include "game/analytics/analytics_types.h"
#include "game/combat/combat_types.h"
#include "game/data/data_types.h"
#include "game/device/device_types.h"
#include "game/devtools/devtool_types.h"
#include "game/frame/frame_types.h"
#include "game/run/run_types.h"
#include "game/trustedtime/trusted_time_types.h"
#include "game/tutorial/tutorial_types.h"
#include "game/ui/battle/battle_types.h"
#include "game/ui/menus/menu_types.h"
#include "game/ui/widgets/widget_types.h"
#include "game/weapons/weapon_types.h"

namespace pellowin {

// Each call adds to the same registry, passed by reference. A new library needs both its include
// above and its call here; with the include alone the code still compiles, but this function does
// not add the library's types.
void AddAllTypes(TypeRegistry& types) {
    AddAssetTypes(types);
    AddAudioTypes(types);
    AddPhysicsTypes(types);
    AddAnimationTypes(types);
    AddRenderTypes(types);
    AddTextTypes(types);
    AddParticleTypes(types);
    AddUiTypes(types);

    // The game's libraries start here; the calls above belong to the engine.
    AddTrustedTimeTypes(types);
    AddDataTypes(types);
    AddFrameTypes(types);
    AddDeviceTypes(types);
    AddCombatTypes(types);
    AddAdTypes(types);
    AddWidgetTypes(types);
    AddRunTypes(types);
    AddWeaponTypes(types);
    AddAnalyticsTypes(types);
    AddBattleTypes(types);
    AddMenuTypes(types);
    AddTutorialTypes(types);
    AddDevToolTypes(types);
}

}  // namespace pellowin

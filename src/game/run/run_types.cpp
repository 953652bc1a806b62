#include "game/run/run_types.h"

#include "game/run/perks/acting_perks.h"
#include "game/run/perks/gauge_perks.h"
#include "game/run/scenery/background_controller.h"
#include "game/run/scenery/bound_wall.h"
#include "game/run/scenery/character_ui_anchor.h"
#include "game/run/scenery/environment_view.h"
#include "game/run/scenery/follow_camera.h"
#include "game/run/scenery/spaceship_idle.h"
#include "game/run/tower/power_generator.h"
#include "game/run/tower/rolling_parts.h"
#include "game/run/tower/set_trigger_module.h"
#include "game/run/tower/tower_block_controller.h"
#include "game/run/tower/tower_block_generator.h"
#include "game/run/tower/tower_block_layout.h"
#include "game/run/tower/tower_hero_block.h"
#include "game/run/tower/tower_movement_controller.h"

namespace pellowin {

void AddRunTypes(TypeRegistry& types) {
    types.Add<ArsenalModifier>("ArsenalModifier");
    types.Add<BackgroundController>("BackgroundController");
    types.Add<BoundWall>("BoundWall");
    types.Add<CharacterUIAnchor>("CharacterUIAnchor");
    types.Add<DefenceModifier>("DefenceModifier");
    types.Add<DiscountModifier>("DiscountModifier");
    types.Add<EnvironmentView>("EnvironmentView");
    types.Add<ExplodeModifier>("ExplodeModifier");
    types.Add<FollowCamera>("FollowCamera");
    types.Add<FriendModifier>("FriendModifier");
    types.Add<GoldModifier>("GoldModifier");
    types.Add<HealModifier>("HealModifier");
    types.Add<PowerGenerator>("PowerGenerator");
    types.Add<PowerModifier>("PowerModifier");
    types.Add<RailController>("RailController");
    types.Add<RespawnerModifier>("RespawnerModifier");
    types.Add<SetTriggerModule>("SetTriggerModule");
    types.Add<SpaceshipIdle>("SpaceshipIdle");
    types.Add<ThroneModifier>("ThroneModifier");
    types.Add<TowerBlockController>("TowerBlockController");
    types.Add<TowerBlockGenerator>("TowerBlockGenerator");
    types.Add<TowerBlockLayout>("TowerBlockLayout");
    types.Add<TowerHeroBlock>("TowerHeroBlock");
    types.Add<TowerMovementController>("TowerMovementController");
    types.Add<TowerWheelController>("TowerWheelController");
}

}  // namespace pellowin

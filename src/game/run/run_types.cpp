/*
 * Registers the component classes of a run in a `TypeRegistry`, each under a string name.
 * `AddRunTypes` is the way in and passes the same registry through seven helpers, one for each
 * area of the game. Nothing is created here; the helpers only pair names with classes. The
 * includes above bring in the classes that the template calls need.
 */
#include "game/run/run_types.h"

#include "game/run/aim/hero_aim_andicator_controller.h"
#include "game/run/aim/hero_aim_controller.h"
#include "game/run/aim/hero_aim_target.h"
#include "game/run/aim/weapon_aim_controller.h"
#include "game/run/aim/weapon_aim_touchpad.h"
#include "game/run/bosses/boss_attack_modules.h"
#include "game/run/bosses/boss_attack_views.h"
#include "game/run/bosses/boss_controller.h"
#include "game/run/bosses/boss_spawner.h"
#include "game/run/checkpoints/check_point_controller.h"
#include "game/run/checkpoints/check_point_position_handler.h"
#include "game/run/checkpoints/check_point_spawner.h"
#include "game/run/effects/freez_effector.h"
#include "game/run/enemies/animation_event_listener.h"
#include "game/run/enemies/enemy_aim_controller.h"
#include "game/run/enemies/enemy_projectile.h"
#include "game/run/enemies/enemy_state_repository.h"
#include "game/run/enemies/modules/attack_modules.h"
#include "game/run/enemies/modules/life_modules.h"
#include "game/run/enemies/modules/movement_modules.h"
#include "game/run/enemies/modules/pose_modules.h"
#include "game/run/hero/flutter.h"
#include "game/run/hero/grenade_projectile.h"
#include "game/run/hero/guns/hero_weapon_ar.h"
#include "game/run/hero/guns/hero_weapon_shotgun.h"
#include "game/run/hero/guns/player_animation_event_listener.h"
#include "game/run/hero/guns/single_shot_guns.h"
#include "game/run/hero/hero_controller.h"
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
namespace {

// The string is separate from the class, here and in the lists below. Renaming a class alone still
// leaves its old name in the registry, so the two have to be changed together. Each list is in
// alphabetical order, which makes a gap or a double entry easy to spot.
void AddTowerTypes(TypeRegistry& types) {
    types.Add<PowerGenerator>("PowerGenerator");
    types.Add<RailController>("RailController");
    // Listed with the tower, not with the enemy modules, although its name ends the same way.
    types.Add<SetTriggerModule>("SetTriggerModule");
    types.Add<TowerBlockController>("TowerBlockController");
    types.Add<TowerBlockGenerator>("TowerBlockGenerator");
    types.Add<TowerBlockLayout>("TowerBlockLayout");
    types.Add<TowerHeroBlock>("TowerHeroBlock");
    types.Add<TowerMovementController>("TowerMovementController");
    types.Add<TowerWheelController>("TowerWheelController");
}

// The same ten classes as in `kBlockPerks` of the perk service, so a new perk that blocks can have
// needs a row in both places. The strings differ: the service looks for the stat name "Defence",
// while the name here is "DefenceModifier". The shared base `Modifier` has no entry of its own.
void AddPerkTypes(TypeRegistry& types) {
    types.Add<ArsenalModifier>("ArsenalModifier");
    types.Add<DefenceModifier>("DefenceModifier");
    types.Add<DiscountModifier>("DiscountModifier");
    types.Add<ExplodeModifier>("ExplodeModifier");
    // A perk made through the registry has no block until `SetValue` is called, and its fixed
    // steps do nothing until then.
    types.Add<FriendModifier>("FriendModifier");
    types.Add<GoldModifier>("GoldModifier");
    types.Add<HealModifier>("HealModifier");
    types.Add<PowerModifier>("PowerModifier");
    types.Add<RespawnerModifier>("RespawnerModifier");
    types.Add<ThroneModifier>("ThroneModifier");
}

// The order here sets up no dependency. `BoundWall` comes before `FollowCamera`, yet it gets its
// camera later, through the bootstrapper. `ParallaxLayer` is absent because it is a plain struct
// inside the fields of `BackgroundController`, not a component.
void AddSceneryTypes(TypeRegistry& types) {
    types.Add<BackgroundController>("BackgroundController");
    types.Add<BoundWall>("BoundWall");
    types.Add<CharacterUIAnchor>("CharacterUIAnchor");
    types.Add<EnvironmentView>("EnvironmentView");
    types.Add<FollowCamera>("FollowCamera");
    types.Add<SpaceshipIdle>("SpaceshipIdle");
}

// Holds the hero, the four guns, and the helpers around them. The aiming classes have a list of
// their own below.
void AddHeroTypes(TypeRegistry& types) {
    types.Add<Flutter>("Flutter");
    types.Add<GrenadeProjectile>("GrenadeProjectile");
    types.Add<HeroController>("HeroController");
    types.Add<HeroWeaponAR>("HeroWeaponAR");
    types.Add<HeroWeaponPistol>("HeroWeaponPistol");
    types.Add<HeroWeaponShotgun>("HeroWeaponShotgun");
    types.Add<HeroWeaponSniper>("HeroWeaponSniper");
    // A different class from the `AnimationEventListener` among the enemy types, so the prefix has
    // to stay.
    types.Add<PlayerAnimationEventListener>("PlayerAnimationEventListener");
}

void AddAimTypes(TypeRegistry& types) {
    // The unusual spelling is that of the class itself, and the string repeats it letter for
    // letter.
    types.Add<HeroAimAndicatorController>("HeroAimAndicatorController");
    types.Add<HeroAimController>("HeroAimController");
    types.Add<HeroAimTarget>("HeroAimTarget");
    types.Add<WeaponAimController>("WeaponAimController");
    types.Add<WeaponAimTouchpad>("WeaponAimTouchpad");
}

// Wider than its name: bosses, checkpoints and `FreezEffector` are registered here too. The
// modules of enemies and bosses follow in the next list.
void AddEnemyTypes(TypeRegistry& types) {
    types.Add<AnimationEventListener>("AnimationEventListener");
    types.Add<BossAcidRotationController>("BossAcidRotationController");
    types.Add<BossController>("BossController");
    types.Add<BossShotListener>("BossShotListener");
    types.Add<BossSpawner>("BossSpawner");
    types.Add<CheckPointController>("CheckPointController");
    types.Add<CheckPointPositionHandler>("CheckPointPositionHandler");
    types.Add<CheckPointSpawner>("CheckPointSpawner");
    types.Add<EnemyAimController>("EnemyAimController");
    types.Add<EnemyController>("EnemyController");
    types.Add<EnemyProjectile>("EnemyProjectile");
    types.Add<EnemyStateRepository>("EnemyStateRepository");
    types.Add<FreezEffector>("FreezEffector");
}

// Holds the modules of ordinary enemies and of bosses together.
void AddEnemyModuleTypes(TypeRegistry& types) {
    types.Add<BossAttackLazerModule>("BossAttackLazerModule");
    types.Add<BossAttackModule>("BossAttackModule");
    types.Add<CloseRangeDamageModule>("CloseRangeDamageModule");
    types.Add<DestroyModule>("DestroyModule");
    types.Add<FixedVelocityModule>("FixedVelocityModule");
    types.Add<InvokeEventModule>("InvokeEventModule");
    types.Add<InvokeTowerReachBossModule>("InvokeTowerReachBossModule");
    types.Add<JumpModule>("JumpModule");
    types.Add<MoveToTargetPositionModule>("MoveToTargetPositionModule");
    types.Add<PatternVelocityModule>("PatternVelocityModule");
    types.Add<RegisterEnemyModule>("RegisterEnemyModule");
    types.Add<SetAnimationModule>("SetAnimationModule");
    types.Add<SetAnimationSpeedModule>("SetAnimationSpeedModule");
    types.Add<SetGravityScaleModule>("SetGravityScaleModule");
    // Has no "Module" at the end, unlike its neighbours, so a search by that suffix misses it.
    types.Add<SetPositionOnLastCheckpoint>("SetPositionOnLastCheckpoint");
    types.Add<SetVisibleModule>("SetVisibleModule");
    types.Add<SimpleMoveModule>("SimpleMoveModule");
    types.Add<SinusoidalRotationModule>("SinusoidalRotationModule");
    types.Add<SpawnObjectModule>("SpawnObjectModule");
    // Not a second entry for `SpawnObjectModule`: the two are separate classes, and the spelling
    // matches the class.
    types.Add<SpwanDamageObjectModule>("SpwanDamageObjectModule");
    types.Add<TowerReachCheckPointModule>("TowerReachCheckPointModule");
    types.Add<TuchOtherEnemyModule>("TuchOtherEnemyModule");
    types.Add<UnRegisterEnemyModule>("UnRegisterEnemyModule");
}

}  // namespace

// The seven lists share no name, so none of them replaces an entry of another and their order does
// not matter. A new helper has to be called here to have any effect.
void AddRunTypes(TypeRegistry& types) {
    AddTowerTypes(types);
    AddPerkTypes(types);
    AddSceneryTypes(types);
    AddHeroTypes(types);
    AddAimTypes(types);
    AddEnemyTypes(types);
    AddEnemyModuleTypes(types);
}

}  // namespace pellowin

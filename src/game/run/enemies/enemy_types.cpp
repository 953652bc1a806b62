/*
 * Ties the classes of enemies, bosses, checkpoints and their modules to the names under which the
 * type registry knows them. One call to AddEnemyTypes enters them all, components, assets and
 * state modules alike, through the same template.
 */
#include "game/run/enemies/enemy_types.h"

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

namespace pellowin {

// The compiler checks the class but not the string beside it, so a slip in a name still builds,
// and renaming a class leaves its string as it was. Helpers such as FloatingDamage and EnemyState
// have no entry, because their settings are read through the fields of the object that holds them.
// Both blocks are in alphabetical order, which makes a double or absent entry easy to spot.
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

    // The modules of the animator's states start here. A new subclass of EnemyModule belongs in
    // this block, while the shared base itself is not entered.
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
    types.Add<SetPositionOnLastCheckpoint>("SetPositionOnLastCheckpoint");
    types.Add<SetVisibleModule>("SetVisibleModule");
    types.Add<SimpleMoveModule>("SimpleMoveModule");
    types.Add<SinusoidalRotationModule>("SinusoidalRotationModule");
    types.Add<SpawnObjectModule>("SpawnObjectModule");
    // The spelling matches the class name, as it does for TuchOtherEnemyModule; correcting only
    // one side would make the two differ.
    types.Add<SpwanDamageObjectModule>("SpwanDamageObjectModule");
    types.Add<TowerReachCheckPointModule>("TowerReachCheckPointModule");
    types.Add<TuchOtherEnemyModule>("TuchOtherEnemyModule");
    types.Add<UnRegisterEnemyModule>("UnRegisterEnemyModule");
}

}  // namespace pellowin

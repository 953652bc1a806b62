/*
 * Picks a random tower part as target and, each fixed step, eases the gun's rotation toward it.
 * Another part is picked once the target reference is empty.
 */
#include "game/run/enemies/enemy_aim_controller.h"

#include "game/frame/bootstrapper.h"
#include "game/run/enemies/tower_targets.h"

namespace pellowin {
namespace {

constexpr Vec3 kAimOffset{0, 1};

}  // namespace

void EnemyAimController::OnCreate() {
    Bootstrapper::Inject(this, towerDamagebleRegistry);
}

void EnemyAimController::OnFixedUpdate() {
    if (!towerDamagebleRegistry || towerDamagebleRegistry->Count() == 0) return;
    if (!target) {
        const IDamageable* part = RandomTowerPart(*towerDamagebleRegistry);
        target = part ? part->GetTransform() : nullptr;
        if (!target) return;
    }
    Object& gun = GetObject();
    // For a part at (1, 2) and a gun at (4, 3), the aim point is (1, 3), the direction (-3, 0) and
    // the goal 180 degrees.
    const Rotation goal = Rotation::AboutZ((target->Position() + kAimOffset - gun.Position()).XY().Angle());
    gun.SetWorldRotation(Slerp(gun.WorldRotation(), goal, rotationSpeed * Time::kFixedStep));
}

}  // namespace pellowin

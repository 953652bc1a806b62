/*
 * Links animator states to the enemy they drive. Entry looks the enemy up once and keeps it, and
 * the hooks of a module run only if it was found, so they may use it unchecked.
 */
#include "game/run/enemies/modules/enemy_module.h"

#include "engine/animation/animator.h"
#include "game/run/enemies/enemy_controller.h"

namespace pellowin {

void EnemyModule::OnStateEnter(Animator& stateMachine) {
    animator = &stateMachine;
    if (!enemy) enemy = animator->GetObject().GetInParents<EnemyController>();
    if (enemy) Enter();
}

void EnemyModule::OnStateUpdate(Animator&) {
    if (enemy) Update();
}

Seconds EnemyModule::ScaledStep() const {
    return Time::kFixedStep * enemy->TimeScale();
}

float EnemyModule::Statistic(std::string_view name) const {
    return enemy->State() ? enemy->State()->GetValue(name) : 0;
}

}  // namespace pellowin

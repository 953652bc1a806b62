/*
 * Looks up the collider when it has none yet, inactive children included, and keeps it for later
 * entries of the state.
 */
#include "game/run/tower/set_trigger_module.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace pellowin {

void SetTriggerModule::OnStateEnter(Animator& animator) {
    if (!collider) collider = animator.GetObject().GetInChildren<Collider>(Search::IncludeInactive);
    if (collider) collider->SetTrigger(SetTriggerOnEnter);
}

}  // namespace pellowin

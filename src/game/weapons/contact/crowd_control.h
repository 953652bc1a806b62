#pragma once

#include "engine/scene/routine.h"

namespace pellowin {

class Object;

/// What a contact weapon may do to an enemy besides hurting it. The weapon starts the routine on itself.
namespace CrowdControl {

/// Shoves the enemy away from the tower.
Routine PushBack(Ref<Object> enemy, float distance, Seconds duration);
/// Halts the enemy's state machine and its clip. They run again when the routine ends, however it ends.
Routine Stune(Ref<Object> enemy, Seconds duration);

}  // namespace CrowdControl

}  // namespace pellowin

#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/contracts/i_damageable.h"

namespace pellowin {

/// Who is hurt when a blade, wave, blast or beam meets `collider`: its own object, or the boss that it is a part of.
/// Null when nobody is.
inline IDamageable* StruckBody(const Collider& collider) {
    const Object& object = collider.GetObject();
    return object.HasTag("Boss") ? object.GetInParents<IDamageable>() : object.Get<IDamageable>();
}

}  // namespace pellowin

#pragma once

#include "core/vector.h"

namespace pellowin {

class Object;

/// Puts a spawned object at `position` in a lane, counted from 0 at the front. An enemy then stands on that lane's
/// ground and meets only the others of that lane.
void PutInLane(Object& object, Vec2 position, int lane);

}  // namespace pellowin

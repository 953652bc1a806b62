#pragma once

#include "core/vector.h"

namespace pellowin {

class Template;

/// Lets a copy of `burst` fly from that point of the world to the run's gold counter. Nothing happens without a
/// template, a counter or a main camera.
void SendCoinBurst(const Template* burst, Vec3 worldPosition);

}  // namespace pellowin

#pragma once

#include "playtest/autoplay/autoplay.h"

namespace pellowin {

class Hands;

/// One step toward the best thing that gold can buy on the preparation screen. False when there is none.
bool BuildTower(Hands& hands, const AutoplayPlan& plan);

}  // namespace pellowin

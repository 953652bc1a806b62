#pragma once

#include "engine/scene/object.h"

namespace pellowin {

/// What enemies and the aim know of the hero. The hero writes it; reach it as `Shared<HeroState>()`.
struct HeroState {
    /// The object of the hero that was created last.
    Ref<Object> Instance;
    float HeroHP = 0;
};

}  // namespace pellowin

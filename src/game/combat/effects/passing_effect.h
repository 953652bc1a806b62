#pragma once

#include "engine/assets/template.h"

namespace pellowin {

/// Shows an impact, an explosion or a mark at `position` and clears it away after five seconds. An unset one shows
/// nothing.
inline void ShowPassingEffect(const TemplateRef& effect, Vec3 position) {
    constexpr Seconds kLifetime = 5;
    if (effect) Instantiate(*effect, position).DestroyAfter(kLifetime);
}

}  // namespace pellowin

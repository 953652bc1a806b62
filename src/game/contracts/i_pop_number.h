#pragma once

#include "core/vector.h"

namespace pellowin {

/// Shows the damage of a hit as a number that pops up, rises and fades.
class IPopNumber {
public:
    virtual ~IPopNumber() = default;

    /// False when the number is not shown.
    virtual bool Spawn(int value, Vec3 worldPosition, bool critical) = 0;
};

}  // namespace pellowin

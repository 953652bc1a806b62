#pragma once

namespace pellowin {

class Hands;

/// One step toward a lasting upgrade in the menus, on whatever screen or popup that takes. False when none can be paid.
bool BuyLastingUpgrade(Hands& hands);

}  // namespace pellowin

/*
 * Registers AnalyticsManager and RateUsPopup with the type registry under names equal to their
 * class names.
 */
#include "game/analytics/analytics_types.h"

#include "game/analytics/analytics_manager.h"
#include "game/analytics/rateus/rate_us_popup.h"

namespace pellowin {

void AddAnalyticsTypes(TypeRegistry& types) {
    types.Add<AnalyticsManager>("AnalyticsManager");
    types.Add<RateUsPopup>("RateUsPopup");
}

}  // namespace pellowin

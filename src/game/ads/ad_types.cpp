/*
 * Gives the type registry names for the ad components: the button guard, the manager, two network
 * adapters and the house ads. `AddAdTypes` has to run before one of them is looked up.
 */
#include "game/ads/ad_types.h"

#include "game/ads/ad_button_availability.h"
#include "game/ads/adivery_ad_provider.h"
#include "game/ads/ads_manager.h"
#include "game/ads/applovin_ad_provider.h"
#include "game/ads/house_ad.h"

namespace pellowin {

void AddAdTypes(TypeRegistry& types) {
    types.Add<AdButtonAvailability>("AdButtonAvailability");
    types.Add<AdiveryAdProvider>("AdiveryAdProvider");
    types.Add<AdsManager>("AdsManager");
    types.Add<ApplovinAdProvider>("ApplovinAdProvider");
    types.Add<HouseAdCard>("HouseAdCard");
    types.Add<HouseAdPresenter>("HouseAdPresenter");
}

}  // namespace pellowin

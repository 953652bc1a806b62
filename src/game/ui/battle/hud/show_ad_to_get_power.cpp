/*
 * Trades a rewarded ad for power: a tap asks the ads manager, and its reward callback adds the
 * power and hides the offer. Label and grant both compute the amount through AddedPower when they
 * need it.
 */
#include "game/ui/battle/hud/show_ad_to_get_power.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/contracts/i_ads_manager.h"
#include "game/contracts/i_game_service.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/frame/bootstrapper.h"

namespace pellowin {

void ShowAdToGetPower::Fields(FieldList& fields) {
    fields.Add("AddedTime", AddedTime);
    fields.Add("txtValue", txtValue).Required();
    fields.Add("button", button).Required();
}

void ShowAdToGetPower::OnCreate() {
    // Stands in until the profile, which holds the rate, is ready.
    txtValue->SetText("...");
    Bootstrapper::Inject(this, gameService, playerProfile);
    Bootstrapper::OnReadyAddListener(this, &ShowAdToGetPower::OnReady);
}

void ShowAdToGetPower::OnReady(IAdsManager& adsManager) {
    // The label drops the fraction that the grant keeps: 30 seconds at a rate of 0.25 show +7 and
    // give 7.5.
    txtValue->SetText("+" + std::to_string(TruncateToInt(AddedPower())));
    button->onClick.Add(this, [&] {
        if (!gameService->IsGameFinished()) adsManager.ShowRewarded("Get Power", this, [this] { OnRewarded(); });
    });
}

void ShowAdToGetPower::OnRewarded() {
    // SetPower takes the new total, not the gain.
    gameService->SetPower(gameService->Power() + AddedPower());
    GetObject().SetActive(false);
}

float ShowAdToGetPower::AddedPower() const {
    return AddedTime * playerProfile->Get<TowerStructureProfile>()->PowerData.Rate;
}

}  // namespace pellowin

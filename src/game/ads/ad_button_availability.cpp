/*
 * Sets a button's state from whether the ads manager has an ad for its location. The button starts
 * disabled. Once the bootstrapper reports ready, availability notices refresh it, and a regular
 * check corrects it when other code has changed it.
 */
#include "game/ads/ad_button_availability.h"

#include "engine/ui/controls/button.h"
#include "game/contracts/i_game_service.h"
#include "game/frame/bootstrapper.h"

namespace pellowin {

void AdButtonAvailability::Fields(FieldList& fields) {
    fields.Add("button", button);
    fields.Add("adLocation", adLocation);
    fields.Add("DisableOnGameFinished", DisableOnGameFinished);
}

void AdButtonAvailability::OnCreate() {
    if (!button) button = &GetObject().Require<Button>();
    button->SetInteractable(false);
    Bootstrapper::OnReadyAddListener(this, &AdButtonAvailability::OnReady);
}

void AdButtonAvailability::OnUpdate() {
    timer += Time::RealDelta();
    if (timer >= kCheckInterval) {
        timer = 0;
        // Compares with the answer of the last refresh, so new availability is not noticed here
        // but through the signal.
        if (button->Interactable() != available) Refresh();
    }
    if (DisableOnGameFinished && gameService && gameService->IsGameFinished()) GetObject().SetActive(false);
}

void AdButtonAvailability::OnReady(IAdsManager& ads, IGameService* game) {
    adsManager = &ads;
    gameService = game;
    ads.OnAdAvailabilityChanged.Add(this, std::bind_front(&AdButtonAvailability::HandleAvailabilityChanged, this));
    Refresh();
}

void AdButtonAvailability::HandleAvailabilityChanged(std::string_view location, bool) {
    if (location == adLocation) Refresh();
}

void AdButtonAvailability::Refresh() {
    // The regular check can get here before `OnReady` has supplied the manager.
    if (!adsManager) return;
    // Any location but the rewarded one asks for an interstitial.
    available = adLocation == AdLocations::Rewarded ? adsManager->HasRewarded() : adsManager->HasInterstitial();
    button->SetInteractable(available);
}

}  // namespace pellowin

/*
 * Wires the run's screen to its services once they are ready, and from then on reacts to signals
 * and taps without polling. The listeners hold references to the services, which therefore have to
 * outlive them.
 */
#include "game/ui/battle/hud/game_hud_screen.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/contracts/i_game_service.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/record_profile.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/screens/i_screen_manager.h"
#include "game/ui/battle/hud/skip_to_boss_button.h"

namespace pellowin {

void GameHudScreen::Fields(FieldList& fields) {
    fields.Add("btnExit", btnExit).Required();
    fields.Add("coinText", coinText).Required();
    fields.Add("skipToBossObject", skipToBossObject).Required();
}

void GameHudScreen::OnCreate() {
    Bootstrapper::OnReadyAddListener(this, &GameHudScreen::OnReady);
}

void GameHudScreen::OnReady(IGameService& service, IScreenManager& screens, IPlayerProfileManager& profiles,
                            IEventBus& eventBus) {
    service.OnIsPlayingChanged.Add(this, [this](bool isPlaying) { GetObject().SetActive(isPlaying); });
    // The signal's own number is ignored: the total is read afresh, and a negative one shows as 0.
    service.OnGoldChanged.Add(this, [&](int) { coinText->SetText(std::to_string(std::max(service.InGameCoin(), 0))); });
    btnExit->onClick.Add(this, [&] {
        if (service.IsGameFinished()) return;
        eventBus.Publish(BusKeys::ButtonClicked);
        // The popup is handed the coins as they stand at the tap.
        screens.ShowPopup("PauseMenuPopUp", {}, {}, {service.InGameCoin()});
    });
    // Decided once, here: energy gained later does not bring the offer up. At a price of 3, an
    // energy of 2 hides it and 3 shows it.
    skipToBossObject->SetActive(profiles.Get<RecordProfile>()->IsReachBoss() &&
                                profiles.Get<TowerStructureProfile>()->Energy >= SkipToBossButton::kEnergyPrice);
}

}  // namespace pellowin

/*
 * Publishes Pause once its services are ready and publishes Play again on the first way out. Both
 * buttons, Hide and OnDestroy go through Resume, so they may follow one another in any order.
 */
#include "game/ui/battle/popups/pause_menu_popup.h"

#include "engine/ui/controls/button.h"
#include "game/contracts/i_game_service.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"

namespace pellowin {

void PauseMenuPopUp::Fields(FieldList& fields) {
    fields.Add("continueButton", continueButton).Required();
    fields.Add("leaveButton", leaveButton).Required();
}

void PauseMenuPopUp::OnCreate() {
    Bootstrapper::OnReadyAddListener(this, &PauseMenuPopUp::OnReady);
}

void PauseMenuPopUp::OnReady(IEventBus& bus, IGameService& gameService) {
    eventBus = &bus;
    isPausing = true;
    eventBus->Publish(BusKeys::Pause);

    continueButton->onClick.Add(this, [this] {
        Resume();
        eventBus->Publish(BusKeys::ButtonClicked);
        Close();
    });
    leaveButton->onClick.Add(this, [&] {
        // Play goes out before the run is ended, so it cannot undo a pause that the end of the run
        // brings.
        Resume();
        eventBus->Publish(BusKeys::CloseButton);
        gameService.GameEnded(EndGameReason::PlayerExit);
        Close();
    });
}

void PauseMenuPopUp::Hide(const std::function<void()>& onDone) {
    Resume();
    Popup::Hide(onDone);
}

void PauseMenuPopUp::OnDestroy() {
    Resume();
    Popup::OnDestroy();
}

void PauseMenuPopUp::Resume() {
    // Clears the flag as it reads it. The flag is set only after eventBus, so the pointer is valid
    // here, and closing before OnReady publishes nothing.
    if (std::exchange(isPausing, false)) eventBus->Publish(BusKeys::Play);
}

}  // namespace pellowin

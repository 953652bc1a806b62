/*
 * Connects four bus events to the rating popup and the player's record. A change of game state
 * opens the popup if the record and the screen allow it, while the button's event opens it without
 * conditions. The popup's own events then come back to count the showing or to mark the rating as
 * done.
 */
#include "game/analytics/rateus/rate_us_listener.h"

#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/record_profile.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/screens/i_screen_manager.h"

namespace pellowin {

RateUsListener::RateUsListener(IEventBus& eventBus, IPlayerProfileManager& playerProfile, IScreenManager& screenManager)
    : playerProfile(playerProfile), screenManager(screenManager), record(*playerProfile.Get<RecordProfile>()) {
    eventBus.Subscribe(BusKeys::GameStateChanged, this, &RateUsListener::PromptIfDue);
    eventBus.Subscribe(BusKeys::ShowRateUsButton, this, &RateUsListener::ShowPopup);
    eventBus.Subscribe(BusKeys::RateUpPopupShowne, this, &RateUsListener::CountShowing);
    eventBus.Subscribe(BusKeys::RateUpPopupDone, this, &RateUsListener::MarkRated);
}

void RateUsListener::PromptIfDue() {
    if (!record.ShouldShowRateUs() || !screenManager.IsCurrentScreen("BattleScreen") || !record.IsCheckPointDestroyed())
        return;

    // The stage index makes the reason differ from stage to stage: index 3 gives "Un Checkpoint
    // Destroy3".
    const std::string reason = "Un Checkpoint Destroy" + std::to_string(record.HighestStageIndexOfLevel());
    if (!record.CanShowRateUsWhitReason(reason)) return;
    // Cleared before the popup opens, so the next change of state does not prompt again for the
    // same checkpoint.
    record.SetIsCheckPointDestroyed(false);
    ShowPopup();
}

void RateUsListener::ShowPopup() {
    screenManager.ShowPopup("RateUs");
}

void RateUsListener::CountShowing() {
    // The count stops at its largest value instead of overflowing.
    record.SetShowRateUsCount(SaturatingAdd(record.ShowRateUsCount(), 1));
    playerProfile.Save(record, false);
}

void RateUsListener::MarkRated() {
    record.SetIsRateUsDone(true);
    playerProfile.Save(record, false);
}

}  // namespace pellowin

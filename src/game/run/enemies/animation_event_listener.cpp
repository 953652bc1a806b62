/*
 * Offers clips one action, `Invoke`, whose argument is looked up among the configured events. The
 * first match runs its designer event and ends the search, so a later duplicate is not reached,
 * and an unknown name does nothing.
 */
#include "game/run/enemies/animation_event_listener.h"

namespace pellowin {

void AnimationEventData::Fields(FieldList& fields) {
    fields.Add("eventName", eventName).Required();
    fields.Add("OnCall", OnCall);
}

void AnimationEventListener::Actions(ActionList& actions) {
    actions.Add("Invoke", [this](std::string_view eventName) { Invoke(eventName); });
}

void AnimationEventListener::Invoke(std::string_view eventName) const {
    for (const AnimationEventData& event : Events) {
        if (EqualsIgnoringCase(event.eventName, eventName)) return event.OnCall.Invoke();
    }
}

}  // namespace pellowin

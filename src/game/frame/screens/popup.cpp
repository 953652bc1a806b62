/*
 * Keeps a popup's two callbacks, one for its answer and one for its end, and turns the loading
 * spinner. `Show` stores them, `Done` may answer, and destruction reports the close.
 */
#include "game/frame/screens/popup.h"

#include "engine/scene/scene.h"

namespace pellowin {

void Popup::Show(PopupCallback onDone, std::function<void()> onClosed, const PopupParameters&) {
    OnDone = std::move(onDone);
    OnClosed = std::move(onClosed);
}

void Popup::Hide(const std::function<void()>& onDone) {
    if (onDone) onDone();
}

void Popup::Actions(ActionList& actions) {
    actions.Add("Close", [this] { Close(); });
}

void Popup::Done(const std::any& answer) const {
    if (OnDone) OnDone(answer);
}

void Popup::OnDestroy() {
    if (OnClosed) OnClosed();
}

void LoadingSpinnerPopup::Fields(FieldList& fields) {
    fields.Add("spinner", spinner).Required();
    fields.Add("duration", duration);
}

void LoadingSpinnerPopup::OnUpdate() {
    constexpr Degrees kClockwiseTurn = -360;
    // Half a second at a duration of 1 turns it by -180 degrees.
    spinner->SetLocalAngle(spinner->LocalAngle() + kClockwiseTurn * Time::RealDelta() / duration);
}

}  // namespace pellowin

/*
 * Turns a tap into a shared report followed by the button's own listeners, and picks the face for
 * its present state while it is arranged. The designer action goes through the same usability
 * check as a tap.
 */
#include "engine/ui/controls/button.h"

#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace pellowin {

void Button::Fields(FieldList& fields) {
    Control::Fields(fields);
    fields.Add("image", image);
    fields.Add("pressedSprite", pressedSprite);
    fields.Add("disabledSprite", disabledSprite);
    fields.Add("onClick", onClick);
}

void Button::Actions(ActionList& actions) {
    actions.Add("Click", [this] { Click(); });
}

Image* Button::GetImage() const {
    return image ? image.Get() : GetObject().Get<Image>();
}

void Button::Click() {
    if (!IsUsable()) return;
    Shared<ControlEvents>().OnTapped.Invoke(*this);
    onClick.Invoke();
}

bool Button::Arrange() {
    // Without a state sprite the image is not touched, so an override set elsewhere stays.
    Image* face = pressedSprite || disabledSprite ? GetImage() : nullptr;
    if (face) face->SetOverrideSprite(!Interactable() ? disabledSprite : IsHeld() ? pressedSprite : Sprite());
    return false;
}

}  // namespace pellowin

/*
 * Keeps a tab's picture in step with its toggle and gives a light haptic tick when it goes on. The
 * picture is set every frame, the tick comes from the change event.
 */
#include "game/ui/menus/navigation/navigation_toggle_sprite.h"

#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "game/contracts/i_vibration_manager.h"
#include "game/frame/bootstrapper.h"

namespace pellowin {

void NavigationToggleSprite::Fields(FieldList& fields) {
    fields.Add("toggle", toggle);
    fields.Add("targetImage", targetImage).Required();
    fields.Add("selectedSprite", selectedSprite);
    fields.Add("unselectedSprite", unselectedSprite);
}

void NavigationToggleSprite::OnCreate() {
    // An unset field falls back to the toggle on the same object.
    if (!toggle) toggle = &GetObject().Require<Toggle>();
    Bootstrapper::Inject(this, vibrationManager);
}

void NavigationToggleSprite::OnEnable() {
    toggle->onValueChanged.Add(this, &NavigationToggleSprite::Vibrate);
    // The event reports changes only, so a tab that is already on when enabled gets its tick here.
    Vibrate(toggle->IsOn());
}

void NavigationToggleSprite::OnFrameEnd() {
    targetImage->SetSprite(toggle->IsOn() ? selectedSprite : unselectedSprite);
}

void NavigationToggleSprite::OnDisable() {
    toggle->onValueChanged.Remove(this);
}

void NavigationToggleSprite::Vibrate(bool isOn) {
    if (isOn && vibrationManager) vibrationManager->Haptic(HapticFeedbackType::Light);
}

}  // namespace pellowin

/*
 * Shrinks a target on press and restores it on release, with a light haptic unless disabled.
 * OnCreate settles the target and its resting scale, on which the pointer handlers rely.
 */
#include "game/ui/widgets/click_size_handler.h"

#include "game/contracts/i_vibration_manager.h"
#include "game/frame/bootstrapper.h"

namespace pellowin {

void ClickSizeHandler::Fields(FieldList& fields) {
    fields.Add("clickScale", clickScale);
    fields.Add("targetTransform", targetTransform);
    fields.Add("DisableVibrate", DisableVibrate);
    fields.Add("originalScale", originalScale);
}

void ClickSizeHandler::OnPointerDown(const Pointer&) {
    // Computed from the stored resting scale, not the current one, so repeated presses do not
    // compound: a scale of 1 becomes 0.9 each time.
    targetTransform->SetLocalScale(originalScale * clickScale);
    if (!DisableVibrate && vibrationManager) vibrationManager->Haptic(HapticFeedbackType::Light);
}

void ClickSizeHandler::OnCreate() {
    if (!targetTransform) targetTransform = &GetObject();
    if (originalScale == Vec3{}) originalScale = targetTransform->LocalScale();
    Bootstrapper::Inject(this, vibrationManager);
}

Routine ClickSizeHandler::ResetScaleNextFrame() {
    co_await NextFrame();
    ResetScale();
}

void ClickSizeHandler::ResetScale() {
    targetTransform->SetLocalScale(originalScale);
}

}  // namespace pellowin

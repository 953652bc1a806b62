/*
 * Polls the device's network reachability and mirrors it on a button and an offline marker, either
 * of which may be absent. With continuous checking off, only the check at start runs.
 */
#include "game/ui/widgets/online_button_controller.h"

#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "platform/device.h"

namespace pellowin {

void OnlineButtonController::Fields(FieldList& fields) {
    fields.Add("targetButton", targetButton);
    fields.Add("offlineSprite", offlineSprite);
    fields.Add("checkContinuously", checkContinuously);
    fields.Add("checkInterval", checkInterval);
}

void OnlineButtonController::OnUpdate() {
    if (!checkContinuously) return;
    timer += Time::Delta();
    if (timer >= checkInterval) Check();
}

void OnlineButtonController::Check() {
    // Starts a full interval from this check; any overshoot of the last frame is dropped.
    timer = 0;
    const bool isOnline = Shared<Device>().network->Reachability() != NetworkReachability::NotReachable;
    if (targetButton) targetButton->SetInteractable(isOnline);
    if (offlineSprite) offlineSprite->SetActive(!isOnline);
}

}  // namespace pellowin

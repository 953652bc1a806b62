/*
 * Switches one panel object on and off, by a key or a touch that is polled every frame, or by a
 * call from another component.
 */
#include "game/devtools/cheats/cheat_panel_controller.h"

#include "engine/scene/scene.h"
#include "engine/ui/input/input.h"

namespace pellowin {
namespace {

constexpr int kFingers = 4;
constexpr std::string_view kKey = "F4";

}  // namespace

void CheatPanelController::Fields(FieldList& fields) {
    fields.Add("cheatPanel", cheatPanel).Required();
}

void CheatPanelController::TogglePanel() {
    ShowPanel(!cheatPanel->IsActiveSelf());
}

void CheatPanelController::ShowPanel(bool isShown) {
    cheatPanel->SetActive(isShown);
}

void CheatPanelController::OnUpdate() {
    HandleTouch();
    if (Shared<Input>().WasKeyPressed(kKey)) TogglePanel();
}

void CheatPanelController::HandleTouch() {
    const int fingers = Shared<Input>().FingerCount();
    // The flag makes a held touch count once. Only fewer than four fingers clear it, so 4, 5, 4
    // toggles once and 4, 3, 4 toggles twice.
    if (fingers == kFingers && !std::exchange(touchTriggered, true)) TogglePanel();
    if (fingers < kFingers) touchTriggered = false;
}

}  // namespace pellowin

#pragma once

#include "engine/scene/component.h"

namespace pellowin {

/// Shows or hides the cheat panel for a touch of exactly four fingers, or for F4 where there is no touch screen.
class CheatPanelController final : public Component {
public:
    void Fields(FieldList& fields) override;

    void TogglePanel();
    void ShowPanel(bool isShown);

private:
    void OnCreate() override { ShowPanel(false); }
    void OnUpdate() override;

    void HandleTouch();

    Ref<Object> cheatPanel;
    bool touchTriggered = false;
};

}  // namespace pellowin

#pragma once

#include "game/frame/screens/popup.h"

namespace pellowin {

class Button;
class IEventBus;
class IGameService;

/// Stops a run for as long as it is up, whatever closes it, and offers the way out of the run.
class PauseMenuPopUp final : public Popup {
public:
    std::string_view Name() const override { return "PauseMenuPopUp"; }
    void Fields(FieldList& fields) override;
    void Hide(const std::function<void()>& onDone = {}) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnReady(IEventBus& bus, IGameService& gameService);
    /// Only once: the popup that follows may stop time again before this one is gone.
    void Resume();

    Ref<Button> continueButton;
    Ref<Button> leaveButton;
    IEventBus* eventBus = nullptr;
    bool isPausing = false;
};

}  // namespace pellowin

#pragma once

#include "game/frame/screens/screen.h"

namespace pellowin {

class Button;
class IEventBus;
class IGameService;
class IPlayerProfileManager;
class IScreenManager;
class Text;

/// The screen of a run. It holds the coin counter and the pause button; its other parts look after themselves.
class GameHudScreen final : public Screen {
public:
    std::string_view Name() const override { return "InGameScreen"; }
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void OnReady(IGameService& service, IScreenManager& screens, IPlayerProfileManager& profiles, IEventBus& eventBus);

    Ref<Button> btnExit;
    Ref<Text> coinText;
    Ref<Object> skipToBossObject;
};

}  // namespace pellowin

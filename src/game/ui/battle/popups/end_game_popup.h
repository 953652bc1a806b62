#pragma once

#include "game/frame/screens/popup.h"

namespace pellowin {

class Button;
class IAdsManager;
class IEventBus;
class IGameService;
class IPlayerProfileManager;
class Text;

/// Shows the coins of a lost run, its one parameter, and offers to double them for an ad. Game time stands still
/// behind it. It answers as it goes, whatever closed it, and the caller then banks the coins.
class EndGamePopUp final : public Popup {
public:
    std::string_view Name() const override { return "EndGamePopUp"; }
    void Fields(FieldList& fields) override;
    void Show(PopupCallback onDone, std::function<void()> onClosed, const PopupParameters& parameters) override;

private:
    void OnDestroy() override;
    void OnReady(IAdsManager& adsManager);
    /// Only once. A tap does it at once, so that the next screen is in place before this frame is drawn.
    void Finish();
    void DoubleCoins();
    void CountUp(int currentGold, int finalGold);

    Ref<Text> coinAmount;
    Ref<Button> collectButton;
    Ref<Button> closeButton;
    /// Switched on when the coins are doubled.
    Ref<Object> celebration;
    IEventBus* eventBus = nullptr;
    IGameService* gameService = nullptr;
    IPlayerProfileManager* playerProfile = nullptr;
    bool isDoubled = false;
    bool isFinished = false;
};

}  // namespace pellowin

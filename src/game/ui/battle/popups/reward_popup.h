#pragma once

#include "game/frame/screens/popup.h"

namespace pellowin {

class Button;
class IEventBus;
class RewardItem;

/// Reveals its parameters, each a `RewardItemData`, one after another. It answers when the player taps on.
class RewardPopUp final : public Popup {
public:
    std::string_view Name() const override { return "RewardPopUp"; }
    void Fields(FieldList& fields) override;
    void Show(PopupCallback onDone, std::function<void()> onClosed, const PopupParameters& parameters) override;

private:
    void OnReady(IEventBus& bus);
    void RevealCell(Object& reward);
    void RevealContinue();

    Ref<RewardItem> cell;
    Ref<Object> rewardList;
    Ref<Button> tapToContinue;
    IEventBus* eventBus = nullptr;
};

}  // namespace pellowin

#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class Button;
class IAdsManager;
class IGameService;
class IPlayerProfileManager;
class Text;

/// Gives, once a run and for an ad, the power that the generator makes in `AddedTime`.
class ShowAdToGetPower final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void OnReady(IAdsManager& adsManager);
    void OnRewarded();
    float AddedPower() const;

    Seconds AddedTime = 30;
    Ref<Text> txtValue;
    Ref<Button> button;
    IGameService* gameService = nullptr;
    IPlayerProfileManager* playerProfile = nullptr;
};

}  // namespace pellowin

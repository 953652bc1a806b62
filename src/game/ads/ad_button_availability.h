#pragma once

#include "engine/scene/component.h"
#include "game/contracts/i_ads_manager.h"

namespace pellowin {

class Button;
class IGameService;

/// Keeps a button that offers an ad interactable only while there is one, whatever other code does to it.
class AdButtonAvailability final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void OnReady(IAdsManager& ads, IGameService* game);
    void HandleAvailabilityChanged(std::string_view location, bool);
    void Refresh();

    static constexpr Seconds kCheckInterval = 0.1f;

    /// By default the one on its own object.
    Ref<Button> button;
    std::string adLocation{AdLocations::Rewarded};
    bool DisableOnGameFinished = false;

    IAdsManager* adsManager = nullptr;
    IGameService* gameService = nullptr;
    Seconds timer = 0;
    bool available = false;
};

}  // namespace pellowin

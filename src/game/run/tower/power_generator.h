#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class IGameService;
class IPlayerProfileManager;
class TowerStructureProfile;

/// Fills the run's ability power at the rate that the player has bought.
class PowerGenerator final : public Component {
    void OnCreate() override;
    void OnFixedUpdate() override;

    void Init(IPlayerProfileManager& profiles, IGameService& game);

    IGameService* gameService = nullptr;
    const TowerStructureProfile* structure = nullptr;
};

}  // namespace pellowin

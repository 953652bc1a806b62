#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class IHeroService;

/// The place on the tower's top where the hero stands. It creates the hero.
class TowerHeroBlock final : public Component {
public:
    void OnPlayerDeath() {}

private:
    void OnCreate() override;

    void CreateHero(IHeroService& heroService);
};

}  // namespace pellowin

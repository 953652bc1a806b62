#pragma once

#include "core/vector.h"

namespace pellowin {

class IGameService;
class ITowerUpgradeData;
class Object;
class SpriteRenderer;

/// The rolling tower, which lives for the whole run of the app.
class ITower {
public:
    virtual ~ITower() = default;

    virtual void Init(IGameService& gameService, ITowerUpgradeData& towerUpgradeData) = 0;

    virtual Object& TowerObject() const = 0;
    /// The area over which the building screen lays its floor rows.
    virtual SpriteRenderer* GetSpriteRenderer() const = 0;
    virtual float MaxDistanceTraveled() const = 0;
    virtual float PositionX() const = 0;
    /// Added to the speed of what is fired from it.
    virtual Vec2 Velocity() const = 0;
};

}  // namespace pellowin

#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class ICheckPointRegistry;
class IDamageable;
class IEnemyRegistry;
class IfollowCamera;
class IGameService;
class ITower;

/// The point at which the hero aims: the position of its object. It follows a dragging finger, and otherwise stays on
/// one target for as long as that can be hurt.
class HeroAimTarget final : public Component {
public:
    /// The one created last, or null.
    static HeroAimTarget* Instance();

    Vec3 Position() const;

private:
    void OnCreate() override;
    void OnFixedUpdate() override;

    IDamageable* ChooseTarget() const;
    void PlaceAt(Vec2 point, Vec3 velocity);

    Vec3 startPosition;
    Ref<IDamageable> target;

    IEnemyRegistry* enemyRegistry = nullptr;
    IGameService* gameService = nullptr;
    IfollowCamera* followCamera = nullptr;
    ICheckPointRegistry* checkPointRegistry = nullptr;
    ITower* tower = nullptr;
};

}  // namespace pellowin

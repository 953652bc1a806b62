#pragma once

#include "engine/assets/layers.h"
#include "engine/scene/component.h"
#include "game/contracts/i_tower.h"

namespace pellowin {

class BoxCollider;
class Rigidbody;

/// The tower's rolling body. During a run it eases to the right, and brakes by the weight of what stands ahead.
class TowerMovementController final : public Component, public ITower {
public:
    // As of the start of the last moving step.
    static Vec2 Position();
    static float TowerPositionX() { return Position().x; }
    /// 0 when the tower stands.
    static float TargetSpeed();

    void Fields(FieldList& fields) override;

    void Init(IGameService& game, ITowerUpgradeData& towerUpgradeData) override;

    Object& TowerObject() const override { return GetObject(); }
    SpriteRenderer* GetSpriteRenderer() const override { return m_spriteRenderer.Get(); }
    float MaxDistanceTraveled() const override { return maxDistanceTraveled; }
    void SetMaxDistanceTraveled(float value) { maxDistanceTraveled = value; }
    float PositionX() const override { return positionX; }
    Vec2 Velocity() const override { return currentVelocity; }
    Rigidbody& TowerRB() const { return *body; }

private:
    void OnCreate() override;
    void OnFixedUpdate() override;

    void OnIsPlayingChanged(bool isPlaying);
    /// Answers the x that the body goes to in this step.
    float Move();
    float WeightAhead() const;

    Ref<Rigidbody> body;
    /// Its front edge is where the look ahead starts.
    Ref<BoxCollider> collieder;
    Ref<SpriteRenderer> m_spriteRenderer;
    LayerMask EnemyLayer;
    float speed = 5;
    Seconds smoothTime = 0.2f;
    /// It looks as far ahead as it rolls in this time at full speed.
    Seconds forwardCheckDistance = 3;

    IGameService* gameService = nullptr;
    bool isMoving = false;
    float targetSpeed = 0;
    float refSpeed = 0;
    Seconds timerCheckEnemys = 0;
    Vec2 currentVelocity;
    float positionX = 0;
    float maxDistanceTraveled = 0;
};

}  // namespace pellowin

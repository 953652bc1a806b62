#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class SpriteRenderer;

/// A part of the cart that moves as a wheel of `wheelRadius` would, when `tower` (or else its parent) rolls.
class RollingPart : public Component {
public:
    void Fields(FieldList& fields) override;
    void Validate() override;

protected:
    void OnStart() override;

private:
    /// `turns` is negative when the tower rolls to the right.
    virtual void Roll(float turns) = 0;

    void OnUpdate() override;

    Ref<Object> tower;
    float wheelRadius = 0.5f;
    float lastX = 0;
};

/// Turns a wheel.
class TowerWheelController final : public RollingPart {
    void Roll(float turns) override;
};

/// Scrolls the tiled sprite of the belt, by one tile for each turn.
class RailController final : public RollingPart {
public:
    void Fields(FieldList& fields) override;

private:
    void OnStart() override;
    void Roll(float turns) override;

    Ref<SpriteRenderer> railMaterial;
    int railOrder = 0;
};

}  // namespace pellowin

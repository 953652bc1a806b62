#pragma once

#include "engine/scene/component.h"
#include "engine/scene/designer_event.h"
#include "game/contracts/i_damageable.h"

namespace pellowin {

/// What blocks, the hero, enemies and checkpoints share: their health, their last hit and the two events. Each adds
/// its side and how it takes a hit and dies.
class Damageable : public Component, public IDamageable {
public:
    void Fields(FieldList& fields) override;

    bool IsReady() const final { return isReady; }
    float HP() const final { return hp; }
    void SetHP(float value) override;
    float MaxHealth() const final { return maxHealth; }
    void SetMaxHealth(float value) { maxHealth = value; }
    float Defence() const final { return defence; }
    void SetDefence(float value) { defence = value; }

    float LastHitValue() const { return lastHitValue; }
    void SetLastHitValue(float value) final { lastHitValue = value; }
    bool IsLastHitCritical() const { return isLastHitCritical; }
    void SetIsLastHitCritical(bool critical) final { isLastHitCritical = critical; }

    DesignerEvent& OnDead() final { return onDead; }
    DesignerEvent& OnHealthChanged() final { return onHealthChanged; }

    Object* GetTransform() const override { return &GetObject(); }
    Vec3 Position() const override;

protected:
    /// Takes these statistics and starts at full health.
    void ResetHealth(float fullHealth, float newDefence);

    float hp = 0;
    bool isReady = false;

private:
    DesignerEvent onDead;
    DesignerEvent onHealthChanged;

    float maxHealth = 0;
    float defence = 0;
    float lastHitValue = 0;
    bool isLastHitCritical = false;
};

}  // namespace pellowin

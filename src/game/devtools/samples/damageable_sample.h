/*
 * Answers the `IDamageable` interface from plain members. It works out no damage itself: the
 * caller sets the health and the details of the hit, and calls `OnDamage` and `Dead`, none of
 * which calls another.
 */
#pragma once

#include "engine/scene/designer_event.h"
#include "engine/scene/object.h"
#include "game/contracts/i_damageable.h"

namespace pellowin {

/// The least that it takes to be damageable. It complains in the log.
class DamageableSample final : public Component, public IDamageable {
public:
    void Fields(FieldList& fields) override;

    Team GetTeam() const override { return team; }
    bool IsReady() const override { return true; }
    float HP() const override { return hp; }
    void SetHP(float value) override;
    float MaxHealth() const override { return maxHealth; }
    float Defence() const override { return defence; }
    float LastHitValue() const { return lastHitValue; }
    void SetLastHitValue(float value) override { lastHitValue = value; }
    bool IsLastHitCritical() const { return isLastHitCritical; }
    void SetIsLastHitCritical(bool critical) override { isLastHitCritical = critical; }
    void OnDamage() override;
    void Dead() override;
    DesignerEvent& OnDead() override { return onDead; }
    DesignerEvent& OnHealthChanged() override { return onHealthChanged; }
    // The caller gets a pointer to the component's own object, which `Dead` destroys, so it should
    // not be kept beyond that.
    Object* GetTransform() const override { return &GetObject(); }
    Vec3 Position() const override { return GetObject().Position(); }

private:
    Team team = Team::Player;
    // Health is not filled up from `maxHealth` at the start. Both are zero unless their fields are
    // set.
    float hp = 0;
    float defence = 0;
    float maxHealth = 0;
    DesignerEvent onDead;
    DesignerEvent onHealthChanged;

    // What the last hit left behind. These two are not in `Fields`, so they start afresh with each
    // object.
    float lastHitValue = 0;
    bool isLastHitCritical = false;
};

}  // namespace pellowin

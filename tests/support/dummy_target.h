/*
 * Stands in for an enemy in tests: its getters answer from public fields that a test sets freely,
 * and its setters and notifications write down what the code under test did. It applies no rules
 * of its own, so health changes only when someone calls SetHP or writes `hp`.
 */
#pragma once

#include "engine/scene/designer_event.h"
#include "engine/scene/object.h"
#include "game/contracts/i_damageable.h"

namespace pellowin {

/// Something to hit and to brake for. It notes what is done to it.
class DummyTarget final : public Component, public IDamageable, public IWeight {
public:
    Team GetTeam() const override { return team; }
    bool IsReady() const override { return isReady; }
    bool CanBeEffected() const override { return canBeEffected; }
    bool ShouldAimFirst() const override { return shouldAimFirst; }
    float HP() const override { return hp; }
    void SetHP(float value) override { hp = value; }
    // Follows the current health, so the dummy seems unhurt however much it has lost.
    float MaxHealth() const override { return hp; }
    float Defence() const override { return defence; }
    // Keeps the latest value and also the full history, in order of the hits.
    void SetLastHitValue(float value) override { blows.push_back(lastHitValue = value); }
    void SetIsLastHitCritical(bool critical) override { isLastHitCritical = critical; }
    // Names are appended with a space after each, so a hit that kills can read "OnDamage Dead ",
    // which shows the order as well.
    void OnDamage() override { calls += "OnDamage "; }
    void Dead() override { calls += "Dead "; }
    DesignerEvent& OnDead() override { return onDead; }
    DesignerEvent& OnHealthChanged() override { return onHealthChanged; }
    Object* GetTransform() const override { return &GetObject(); }
    Vec3 Position() const override { return GetObject().Position(); }
    float Weight() const override { return weight; }

    Team team = Team::Enemy;
    bool isReady = true;
    bool canBeEffected = false;
    bool shouldAimFirst = false;
    float hp = 100;
    float defence = 0;
    float weight = 0;
    float lastHitValue = 0;
    bool isLastHitCritical = false;
    std::vector<float> blows;
    std::string calls;

private:
    // Handed out for others to subscribe to. Neither SetHP nor Dead invokes these events.
    DesignerEvent onDead;
    DesignerEvent onHealthChanged;
};

}  // namespace pellowin

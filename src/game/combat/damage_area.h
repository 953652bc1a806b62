#pragma once

#include "engine/scene/component.h"
#include "game/combat/hit_times.h"

namespace pellowin {

/// A short-lived zone that hurts whatever stands in its trigger, each target at most once per `DamageRate`.
class DamageArea final : public Component, public IDamage {
public:
    void Fields(FieldList& fields) override;

    Team GetTeam() const override { return team; }
    float Damage() const override { return damage; }

private:
    static constexpr Seconds kLifetime = 2;

    void OnCreate() override { DestroyAfter(kLifetime); }
    void OnTriggerStay(Collider& other) override;

    Team team = Team::Player;
    float damage = 0;
    Seconds DamageRate = 0;
    HitTimes DamageablesLastTimeHited;
};

}  // namespace pellowin

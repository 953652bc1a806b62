#pragma once

#include "engine/scene/component.h"
#include "game/combat/hit_times.h"
#include "game/weapons/contact/hit_box.h"

namespace pellowin {

/// The box round a thrown saw blade, which hurts whatever it passes over.
class DangerArea final : public Component, public IDamage {
public:
    void Fields(FieldList& fields) override;
    void Validate() override { box.Validate(); }

    /// `rate` is the time between two hits on one target.
    void init(float damageAmount, Seconds rate, Object& thrower);

    Team GetTeam() const override { return team; }
    float Damage() const override { return damage; }
    Object* Weapon() const { return weapon.Get(); }

private:
    void OnFixedUpdate() override;

    Team team = Team::Player;
    /// Each target is hit once at most, whatever the rate.
    bool hitOnce = false;
    HitBox box;

    float damage = 0;
    Seconds damageRate = 0;
    Ref<Object> weapon;
    HitTimes damageablesLastTimeHited;
};

}  // namespace pellowin

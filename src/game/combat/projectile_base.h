#pragma once

#include "engine/scene/component.h"
#include "game/contracts/i_damageable.h"

namespace pellowin {

/// A plain projectile, on a body with a trigger: it hits the first damageable that it touches and is gone.
class ProjectileBase final : public Component, public IDamage {
public:
    void Fields(FieldList& fields) override;

    void Initialize(Vec2 direction, float speed, float hitDamage, Object* firedBy);

    Team GetTeam() const override { return team; }
    float Damage() const override { return damage; }
    Object* Weapon() const { return weapon.Get(); }

private:
    void OnTriggerEnter(Collider& other) override;

    Seconds lifetime = 5;
    Team team = Team::Player;
    float damage = 0;
    Ref<Object> weapon;
};

}  // namespace pellowin

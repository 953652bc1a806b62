/*
 * Keeps a target's health figures and tells listeners of a change: ResetHealth stores the maximum
 * and defence before it goes through SetHP, so a handler of onHealthChanged already reads the new
 * values.
 */
#include "game/combat/damageable.h"

#include "core/fields.h"
#include "engine/scene/object.h"

namespace pellowin {

void Damageable::Fields(FieldList& fields) {
    fields.Add("onDead", onDead);
    fields.Add("onHealthChanged", onHealthChanged);
}

void Damageable::SetHP(float value) {
    hp = value;
    onHealthChanged.Invoke();
}

Vec3 Damageable::Position() const {
    const Object* target = GetTransform();
    return (target ? *target : GetObject()).Position();
}

void Damageable::ResetHealth(float fullHealth, float newDefence) {
    maxHealth = fullHealth;
    defence = newDefence;
    SetHP(maxHealth);
}

}  // namespace pellowin

/*
 * Stores a new health value as it is given, with no clamp to zero or to `maxHealth`, and then
 * announces it. Damage and death are logged as errors, and death also destroys the object.
 */
#include "game/devtools/samples/damageable_sample.h"

#include "core/log.h"

namespace pellowin {

void DamageableSample::Fields(FieldList& fields) {
    fields.Add("Team", team);
    fields.Add("hp", hp);
    fields.Add("defence", defence);
    fields.Add("MaxHealth", maxHealth);
    fields.Add("onDead", onDead);
    fields.Add("onHealthChanged", onHealthChanged);
}

void DamageableSample::SetHP(float value) {
    hp = value;
    onHealthChanged.Invoke();
}

void DamageableSample::OnDamage() {
    Log::Error("Ouch");
}

void DamageableSample::Dead() {
    Log::Error("I Died! ");
    GetObject().Destroy();
}

}  // namespace pellowin

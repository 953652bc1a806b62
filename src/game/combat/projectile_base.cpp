/*
 * Launches a projectile in a straight direction with a limited lifetime, and spends it on the
 * first damageable it touches. `Initialize` supplies the damage that the hit later reads through
 * `IDamage`, so it must run before any contact.
 */
#include "game/combat/projectile_base.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "game/combat/damage_utility.h"

namespace pellowin {

void ProjectileBase::Fields(FieldList& fields) {
    fields.Add("lifetime", lifetime);
    fields.Add("team", team);
}

void ProjectileBase::Initialize(Vec2 direction, float speed, float hitDamage, Object* firedBy) {
    damage = hitDamage;
    weapon = firedBy;
    GetObject().Require<Rigidbody>().SetVelocity(direction.Normalized() * speed);
    DestroyAfter(lifetime);
}

void ProjectileBase::OnTriggerEnter(Collider& other) {
    IDamageable* target = other.GetObject().Get<IDamageable>();
    // Once destruction has begun, a further contact must not deal damage again.
    if (!target || GetObject().IsDestroying()) return;
    DamageUtility::Damage(*target, *this);
    GetObject().Destroy();
}

}  // namespace pellowin

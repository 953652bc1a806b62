/*
 * Hurts a target found on the touching collider's own object, then makes it wait before the next
 * hit.
 */
#include "game/combat/damage_area.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/combat/damage_utility.h"

namespace pellowin {

void DamageArea::Fields(FieldList& fields) {
    fields.Add("team", team);
    fields.Add("damage", damage);
    fields.Add("DamageRate", DamageRate);
}

void DamageArea::OnTriggerStay(Collider& other) {
    IDamageable* target = other.GetObject().Get<IDamageable>();
    if (!target) return;
    const std::optional<Seconds> pause = DamageablesLastTimeHited.SinceLastHit(*target);
    // With a rate of 0.5 a target hit at 0 is spared at 0.5 and hurt at 0.52. A target without an
    // earlier hit has no pause and is hurt at once.
    if (pause && *pause <= DamageRate) return;
    DamageUtility::Damage(*target, *this);
    DamageablesLastTimeHited.NoteHit(*target);
}

}  // namespace pellowin

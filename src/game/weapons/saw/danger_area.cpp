/*
 * Looks for colliders in a box round its object in each fixed step and damages their owners, with
 * the time of each target's last hit deciding whether another is due.
 */
#include "game/weapons/saw/danger_area.h"

#include "game/combat/damage_utility.h"
#include "game/weapons/struck_body.h"

namespace pellowin {
namespace {

constexpr std::size_t kMostColliders = 16;

}  // namespace

void DangerArea::Fields(FieldList& fields) {
    fields.Add("team", team);
    fields.Add("hitOnce", hitOnce);
    fields.Add("boxSize", box.size);
    fields.Add("boxOffset", box.offset);
    fields.Add("targetLayers", box.layers);
}

void DangerArea::init(float damageAmount, Seconds rate, Object& thrower) {
    damage = damageAmount;
    damageRate = rate;
    weapon = &thrower;
}

void DangerArea::OnFixedUpdate() {
    std::array<Collider*, kMostColliders> buffer{};
    for (const Collider* collider : box.Overlap(GetObject(), buffer)) {
        IDamageable* target = StruckBody(*collider);
        if (!target) continue;
        const std::optional<Seconds> since = damageablesLastTimeHited.SinceLastHit(*target);
        // A target without an earlier hit is hurt at once. After that hitOnce bars it for good;
        // otherwise more than damageRate must have passed.
        if (since && (hitOnce || *since <= damageRate)) continue;
        DamageUtility::Damage(*target, *this);
        damageablesLastTimeHited.NoteHit(*target);
    }
}

}  // namespace pellowin

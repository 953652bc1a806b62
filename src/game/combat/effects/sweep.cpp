/*
 * Moves an object back and forth along one world axis with an endless sequence of two tweens,
 * measured from where the object stood on creation.
 */
#include "game/combat/effects/sweep.h"

#include "engine/animation/tween.h"
#include "engine/scene/object.h"

namespace pellowin {

void Sweep::Fields(FieldList& fields) {
    fields.Add("moveDistance", moveDistance);
    fields.Add("moveDuration", moveDuration);
    fields.Add("easeType", easeType);
    fields.Add("horizontal", horizontal);
}

void Sweep::OnCreate() {
    float Vec3::* axis = horizontal ? &Vec3::x : &Vec3::y;
    const float start = GetObject().Position().*axis;
    const auto leg = [&](float from, float to) {
        // Copies its captures, because it runs long after OnCreate has returned.
        const auto move = [=, this](float progress) {
            // Reads the position afresh each time, so that movement along the other axes by other
            // code is kept.
            Vec3 position = GetObject().Position();
            position.*axis = LerpUnclamped(from, to, progress);
            GetObject().SetPosition(position);
        };
        return Tweens::Progress(this, moveDuration, move).SetEase(easeType);
    };
    Tweens::Sequence(this)
        .Append(leg(start, start + moveDistance))
        .Append(leg(start + moveDistance, start))
        .SetLoops(Tween::kForever);
}

}  // namespace pellowin

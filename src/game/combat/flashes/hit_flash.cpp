/*
 * Runs the timing of a flash as tweens on one stored amount, which SetAmount passes to the
 * subclass through Show. FadeTo starts from the present amount, so a fade that replaces another
 * continues without a jump.
 */
#include "game/combat/flashes/hit_flash.h"

namespace pellowin {

void HitFlash::Fields(FieldList& fields) {
    fields.Add("flashIn", flashIn);
    fields.Add("flashOut", flashOut);
    fields.Add("flashCooldown", flashCooldown);
}

Tween HitFlash::PlayHitFlash() {
    isFlashing = true;
    return Tweens::Sequence(this)
        .Append(FadeTo(kPeakAmount, flashIn))
        .Append(FadeTo(0, flashOut))
        .AppendInterval(flashCooldown)
        .OnComplete([this] { isFlashing = false; });
}

Tween HitFlash::FadeTo(float target, Seconds duration) {
    return Tweens::To(this, [this] { return amount; }, [this](float value) { SetAmount(value); }, target, duration);
}

void HitFlash::SetAmount(float value) {
    amount = value;
    Show(amount);
}

}  // namespace pellowin

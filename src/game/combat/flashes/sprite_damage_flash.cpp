/*
 * Flashes a single sprite, either briefly on a hit or as a pulse for a given time. Both set
 * isFlashing and test it before they start, so a request made meanwhile is dropped, not queued.
 */
#include "game/combat/flashes/sprite_damage_flash.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

namespace pellowin {
namespace {

constexpr Seconds kGlowSwing = 0.3f;

}  // namespace

void SpriteDamageFlash::Fields(FieldList& fields) {
    HitFlash::Fields(fields);
    fields.Add("sr", sr);
}

void SpriteDamageFlash::Flash() {
    if (!isFlashing) PlayHitFlash();
}

void SpriteDamageFlash::Flash(Seconds duration) {
    // The glow has to end even if the object is switched off meanwhile.
    if (!isFlashing) pellowin::StartRoutine(this, Glow(duration));
}

void SpriteDamageFlash::OnCreate() {
    if (!sr) sr = GetObject().Get<SpriteRenderer>();
}

void SpriteDamageFlash::Show(float flashAmount) {
    if (sr) sr->material.flashAmount = flashAmount;
}

Routine SpriteDamageFlash::Glow(Seconds duration) {
    isFlashing = true;
    // One swing takes 0.3 s, so a full pulse up and down takes 0.6 s. It never ends by itself, and
    // the kill can catch it at any amount, hence the reset to 0.
    const Tween pulse = FadeTo(kPeakAmount, kGlowSwing).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo);
    co_await WaitRealSeconds(duration);
    pulse.Kill();
    SetAmount(0);
    isFlashing = false;
}

}  // namespace pellowin

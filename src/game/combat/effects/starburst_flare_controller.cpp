/*
 * Drives a flare from one strength between 0 and 1, which Apply turns into material values, scale
 * and alpha. Play and Stop replace the running fade with a new one, and the image is enabled only
 * from the start of an intro to the end of an outro.
 */
#include "game/combat/effects/starburst_flare_controller.h"

#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace pellowin {
namespace {

constexpr float kSmallestScale = 0.85f;

}  // namespace

void StarburstFlareController::Fields(FieldList& fields) {
    fields.Add("introDuration", introDuration);
    fields.Add("outroDuration", outroDuration);
}

void StarburstFlareController::Actions(ActionList& actions) {
    actions.Add("Play", [this] { Play(); });
    actions.Add("Stop", [this] { Stop(); });
}

void StarburstFlareController::OnCreate() {
    image = &GetObject().Require<Image>();
    // The full-strength values have to be read before Apply(0) overwrites them in the material.
    for (std::size_t i = 0; i < kProperties.size(); ++i) baseValues[i] = image->material.GetFloat(kProperties[i]);
    baseScale = GetObject().LocalScale().x;
    Apply(0);
    image->SetEnabled(false);
}

void StarburstFlareController::Start(bool isIntro) {
    if (!IsRunning() || !image) return;
    StopAllRoutines();
    StartRoutine(Animate(isIntro));
}

Routine StarburstFlareController::Animate(bool isIntro) {
    if (isIntro) image->SetEnabled(true);
    const Seconds duration = isIntro ? introDuration : outroDuration;
    for (Seconds time = 0; time < duration;) {
        time += Time::RealDelta();
        const float share = Clamp01(time / duration);
        // Eases both ends: a quarter of the time gives 0.0625 * 2.5, about 0.16 of the strength.
        const float eased = share * share * (3 - 2 * share);
        Apply(isIntro ? eased : 1 - eased);
        co_await NextFrame();
    }
    // Sets the end state even when the duration is 0 and the loop never runs.
    Apply(isIntro ? 1 : 0);
    image->SetEnabled(isIntro);
}

void StarburstFlareController::Apply(float strength) {
    for (std::size_t i = 0; i < kProperties.size(); ++i)
        image->material.SetFloat(kProperties[i], strength * baseValues[i]);
    GetObject().SetLocalScale(Vec3::Uniform(Lerp(kSmallestScale * baseScale, baseScale, strength)));
    image->SetAlpha(strength);
}

}  // namespace pellowin

/*
 * Takes one extra flame through its life: shown whole while it grows, then faded and scaled until
 * it is deactivated. Activating and leaving only set the two timed changes going, and the tick
 * carries them on and switches the root off when both are done. The leaving flag decides between
 * the two halves, so activation clears it and leaving sets it.
 */
#include "game/weapons/flame/loop_distance_object.h"

#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace pellowin {

void LoopDistanceObject::Fields(FieldList& fields) {
    fields.Add("label", label);
    fields.Add("root", root);
    fields.Add("childToScale", childToScale);
    fields.Add("startScale", startScale);
    fields.Add("activeScale", activeScale);
    fields.Add("scaleTime", scaleTime);
    fields.Add("scaleToEndWhenFadingOut", scaleToEndWhenFadingOut);
    fields.Add("endScale", endScale);
    fields.Add("endScaleTime", endScaleTime);
    fields.Add("scaleFromCurrent", scaleFromCurrent);
    fields.Add("useLiveZScale", useLiveZScale);
    fields.Add("liveZScale", liveZScale);
    fields.Add("liveZScaleSmoothTime", liveZScaleSmoothTime);
}

void LoopDistanceObject::Validate() {
    for (Seconds* time : {&scaleTime, &endScaleTime, &liveZScaleSmoothTime}) *time = std::max(*time, 0.0f);
}

// The search runs again only when the root changes, so renderers added later below the same root
// are not picked up. The span views the cache and is outdated by the next refill.
std::span<const Ref<Renderer>> LoopDistanceObject::Renderers() {
    if (cachedRoot != root) {
        const std::vector<Renderer*> found = root->GetAllInChildren<Renderer>(Search::IncludeInactive);
        cachedRenderers.assign(found.begin(), found.end());
        cachedRoot = root;
    }
    return cachedRenderers;
}

void LoopDistanceObject::Reset(const FlameSheet& sheet) {
    SetFade(sheet, 0);
    Deactivate();
}

// Also catches a flame that is still leaving: stopping the fade and clearing the flag keep the
// next tick from dimming or deactivating it.
void LoopDistanceObject::ActivateLoopDistanceObject(const FlameSheet& sheet) {
    root->SetActive(true);
    fading.Stop();
    deactivateWhenFadeAndScaleComplete = false;
    SetFade(sheet, 1);
    StartScale(scaleFromCurrent ? Scaled().LocalScale() : startScale, activeScale, scaleTime);
}

void LoopDistanceObject::StartFadeOutFlameObject(const FlameSheet& sheet, bool immediate, Seconds fadeOutTime) {
    const bool isGone = !root->IsActiveSelf() && currentFade <= 0 && !scaling.IsRunning();
    // A flame that is already gone is not woken, and one that is leaving keeps its running fade
    // instead of starting over at each repeated call.
    if (isGone || deactivateWhenFadeAndScaleComplete) return;
    root->SetActive(true);
    deactivateWhenFadeAndScaleComplete = true;

    Seconds shrinkTime = 0;
    scaling.Stop();
    if (scaleToEndWhenFadingOut) {
        shrinkTime = endScaleTime > 0 ? endScaleTime : fadeOutTime;
        StartScale(Scaled().LocalScale(), endScale, shrinkTime);
    }
    // The fade lasts at least as long as the scaling: with a fade-out time of 0.3 s and an end
    // scale time of 0.5 s, both take 0.5 s.
    if (fadeOutTime > 0 && !immediate) return fading.Start(currentFade, 0, std::max(fadeOutTime, shrinkTime));
    SetFade(sheet, 0);
    // Even an immediate exit leaves the root active while the scaling runs; the tick then
    // deactivates it.
    if (!scaling.IsRunning()) Deactivate();
}

void LoopDistanceObject::TickOneConfiguredFlameObject(const FlameSheet& sheet, Seconds elapsed) {
    if (fading.IsRunning()) SetFade(sheet, fading.Advance(elapsed));
    if (scaling.IsRunning()) Scaled().SetLocalScale(scaling.Advance(elapsed));
    if (deactivateWhenFadeAndScaleComplete) {
        if (!fading.IsRunning() && !scaling.IsRunning()) Deactivate();
    } else if (useLiveZScale && root->IsActiveSelf()) {
        ApplyLiveZScaleToRageSuperFlame(elapsed);
    }
}

void LoopDistanceObject::SetFade(const FlameSheet& sheet, float fade) {
    currentFade = fade;
    for (const Ref<Renderer>& renderer : Renderers()) sheet.WriteFade(*renderer, fade);
}

void LoopDistanceObject::StartScale(Vec3 from, Vec3 to, Seconds duration) {
    scaling.Start(from, to, duration);
    // Advancing by 0 applies the first value now, so the old scale is not drawn until the next
    // tick.
    Scaled().SetLocalScale(scaling.Advance(0));
}

void LoopDistanceObject::ApplyLiveZScaleToRageSuperFlame(Seconds elapsed) {
    Vec3 scale = Scaled().LocalScale();
    const bool isSmoothed = elapsed > 0 && liveZScaleSmoothTime > 0;
    // Without elapsed time or a smoothing time, z jumps straight to the live value.
    scale.z = isSmoothed
                  ? SmoothDamp(scale.z, liveZScale, liveZScaleVelocity, liveZScaleSmoothTime, kUnlimited, elapsed)
                  : liveZScale;
    Scaled().SetLocalScale(scale);
}

void LoopDistanceObject::Deactivate() {
    fading.Stop();
    scaling.Stop();
    deactivateWhenFadeAndScaleComplete = false;
    root->SetActive(false);
}

}  // namespace pellowin

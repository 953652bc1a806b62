#pragma once

#include "core/ref.h"
#include "game/weapons/flame/flame_sheet.h"
#include "game/weapons/smooth_change.h"

namespace pellowin {

/// The flame that plays the start and the end, and the loop unless a family's flame stands in for it. It is never
/// deactivated, only faded. Without a renderer every call does nothing.
class MainFlame {
public:
    explicit MainFlame(const FlameSheet& sheet) : sheet(sheet) {}

    void Fields(FieldList& fields);
    void Validate() { mainObjectFadeTime = std::max(mainObjectFadeTime, 0.0f); }

    /// Takes `mainObjectFadeTime`; 0 is invisible and 1 whole.
    void FadeTo(float target) { StartMainObjectFade(target, mainObjectFadeTime); }
    void FadeAtOnce(float target) { StartMainObjectFade(target, 0); }
    void HideFlameRendererOnly();
    void Advance(Seconds elapsed);

    Ref<Renderer> targetRenderer;

private:
    void StartMainObjectFade(float target, Seconds duration);
    void SetFade(float fade);

    const FlameSheet& sheet;
    Seconds mainObjectFadeTime = 0.35f;
    bool keepMainRendererEnabledWhenHidden = true;

    float mainObjectFade = 1;
    SmoothChange<float> fading;
};

}  // namespace pellowin

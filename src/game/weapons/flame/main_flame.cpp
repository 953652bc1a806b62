/*
 * Fades the main flame through its material, where a repeated request for the same target leaves
 * the running fade alone.
 */
#include "game/weapons/flame/main_flame.h"

#include "engine/render/renderer.h"

namespace pellowin {

void MainFlame::Fields(FieldList& fields) {
    fields.Add("targetRenderer", targetRenderer);
    fields.Add("mainObjectFadeTime", mainObjectFadeTime);
    fields.Add("keepMainRendererEnabledWhenHidden", keepMainRendererEnabledWhenHidden);
}

// A disabled renderer keeps its last fade value; the next fade request enables it again.
void MainFlame::HideFlameRendererOnly() {
    if (keepMainRendererEnabledWhenHidden) {
        FadeAtOnce(0);
    } else if (targetRenderer) {
        targetRenderer->SetEnabled(false);
    }
}

void MainFlame::Advance(Seconds elapsed) {
    if (fading.IsRunning()) SetFade(fading.Advance(elapsed));
}

void MainFlame::StartMainObjectFade(float target, Seconds duration) {
    if (!targetRenderer) return;
    targetRenderer->SetEnabled(true);
    if (duration <= 0) {
        // A running fade would otherwise overwrite this value on the next Advance.
        fading.Stop();
        SetFade(target);
    } else if (target != (fading.IsRunning() ? fading.Target() : mainObjectFade)) {
        fading.Start(mainObjectFade, target, duration);
    }
}

void MainFlame::SetFade(float fade) {
    mainObjectFade = Clamp01(fade);
    sheet.WriteFade(*targetRenderer, mainObjectFade);
}

}  // namespace pellowin

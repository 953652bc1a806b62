/*
 * Drives the main flame, the rage and distance families and the particles together, so that they
 * agree on what is seen. The Show methods mark the change from one part to the next,
 * UpdateLoopFlameVisualsForLoop then picks the flame for each loop frame, and Advance moves the
 * fades that these calls began. The remembered loop mode ties them together: while it is empty,
 * the next family shown counts as new and its cycle restarts.
 */
#include "game/weapons/flame/flame_visuals.h"

namespace pellowin {
namespace {

// The last two keys say DistanceObject but belong to the rage family; the distance family's own
// say DistanceLoopFlame. Exchanging them would load each family's main flame fade into the other.
constexpr FlameFamily::Keys kRageKeys{
    .entries = "rageSuperFlameObjects",
    .fadeOutTime = "rageSuperFlameFadeOutTime",
    .isCycling = "cycleRageSuperFlameInLoop",
    .activeTime = "rageSuperFlameActiveTime",
    .fadesWhenLoopEnds = "fadeRageSuperFlameWhenLoopEnds",
    .fadesMainFlame = "fadeMainObjectWhenDistanceObjectActive",
    .mainFlameFade = "mainObjectFadeWhenDistanceObjectActive",
};
constexpr FlameFamily::Keys kDistanceKeys{
    .entries = "distanceLoopFlameObjects",
    .fadeOutTime = "distanceLoopFlameFadeOutTime",
    .isCycling = "cycleDistanceLoopFlameInLoop",
    .activeTime = "distanceLoopFlameActiveTime",
    .fadesWhenLoopEnds = "fadeDistanceLoopFlameWhenLoopEnds",
    .fadesMainFlame = "fadeMainObjectWhenDistanceLoopFlameActive",
    .mainFlameFade = "mainObjectFadeWhenDistanceLoopFlameActive",
};

}  // namespace

void FlameVisuals::Fields(FieldList& fields) {
    sheet.Fields(fields);
    mainFlame.Fields(fields);
    rage.Fields(fields, kRageKeys);
    distance.Fields(fields, kDistanceKeys);
    particles.Fields(fields);
    fields.Add("fadeWhenSwitchingLoopVisualMode", fadeWhenSwitchingLoopVisualMode);
    fields.Add("fadeSpecialFlamesToDefault", fadeSpecialFlamesToDefault);
    fields.Add("startSelectedSpecialFlameImmediately", startSelectedSpecialFlameImmediately);
    fields.Add("syncFrameToRageSuperFlame", syncFrameToRageSuperFlame);
}

void FlameVisuals::Validate() {
    sheet.Validate();
    mainFlame.Validate();
    rage.Validate();
    distance.Validate();
}

// The main renderer is the gate for all: without it the families are not visited either, even when
// syncFrameToRageSuperFlame is on.
template <class Visitor>
void FlameVisuals::ForEachRenderer(Visitor visit) {
    if (!mainFlame.targetRenderer) return;
    visit(*mainFlame.targetRenderer);
    if (!syncFrameToRageSuperFlame) return;
    for (FlameFamily* family : {&rage, &distance}) {
        for (LoopDistanceObject& entry : family->Assigned()) {
            for (const Ref<Renderer>& renderer : entry.Renderers()) visit(*renderer);
        }
    }
}

void FlameVisuals::ApplySheetSettings() {
    ForEachRenderer([this](Renderer& renderer) { sheet.ApplySheetSettings(renderer); });
}

void FlameVisuals::Reset() {
    ApplySheetSettings();
    rage.Reset();
    distance.Reset();
}

void FlameVisuals::ApplyFrameToShader(FlamePart part, int frame) {
    ForEachRenderer([=](Renderer& renderer) { FlameSheet::WriteFrame(renderer, part, frame); });
}

void FlameVisuals::Advance(Seconds elapsed) {
    mainFlame.Advance(elapsed);
    rage.Advance(elapsed);
    distance.Advance(elapsed);
}

void FlameVisuals::ShowStart(bool wasOut) {
    mainFlame.FadeAtOnce(1);
    particles.OnFlame(wasOut);
    LeaveLoop();
}

// The main flame jumps to the fade that fits the leading family, or to 1 when the mode has none,
// so it need not be seen whole first. Clearing the remembered mode makes the first loop update
// restart the family's cycle, even if the last loop showed the same mode.
void FlameVisuals::ShowLoop(bool wasOut, int leadingMode) {
    const FlameFamily* leading = FamilyOf(leadingMode);
    mainFlame.FadeAtOnce(leading ? leading->MainFlameFade() : 1);
    particles.OnFlame(wasOut);
    previousLoopVisualMode.reset();
}

void FlameVisuals::ShowEnd() {
    mainFlame.FadeAtOnce(1);
    LeaveLoop();
    particles.OnEnd();
}

void FlameVisuals::ShowDefault() {
    mainFlame.HideFlameRendererOnly();
    StopFamilies();
    particles.OnDefault();
}

void FlameVisuals::UpdateLoopFlameVisualsForLoop(int mode, Seconds elapsed) {
    particles.UpdateLoop();
    if (mode == LoopVisualDefault) {
        // This also forgets the mode, so a family chosen after the default one starts its cycle
        // afresh.
        StopFamilies();
        return mainFlame.FadeTo(0);
    }
    FlameFamily* shown = FamilyOf(mode);
    for (FlameFamily* family : {&rage, &distance}) {
        // Runs on every loop frame, not just on a switch, so Stop is called again and again on a
        // family that is not shown.
        if (family != shown) family->Stop(!fadeWhenSwitchingLoopVisualMode);
    }
    // The exchange stores the new mode while comparing the old one. An empty optional differs from
    // any number, so the first frame after a reset is a new mode.
    const bool isNewMode = std::exchange(previousLoopVisualMode, mode) != mode;
    // A mode without a family, such as LoopVisualLoop, leaves the loop to the main flame alone.
    if (!shown) return mainFlame.FadeTo(1);
    if (isNewMode) shown->RestartCycle(startSelectedSpecialFlameImmediately);
    shown->Show(elapsed, SelectedEntry());
}

void FlameVisuals::StopFamilies() {
    rage.Stop(!fadeSpecialFlamesToDefault);
    distance.Stop(!fadeSpecialFlamesToDefault);
    previousLoopVisualMode.reset();
}

FlameFamily* FlameVisuals::FamilyOf(int mode) {
    if (mode == LoopVisualRage) return &rage;
    return mode == LoopVisualDistance ? &distance : nullptr;
}

// Far gives entry 1 and Middle entry 0, while Close and None both give MainLoopObjectLevel.
int FlameVisuals::SelectedEntry() const {
    switch (particles.SelectedLevel()) {
        case FlameParticles::LoopLevel::Far: return 1;
        case FlameParticles::LoopLevel::Middle: return 0;
        default: return FlameFamily::MainLoopObjectLevel;
    }
}

void FlameVisuals::LeaveLoop() {
    particles.LeaveLoop();
    rage.LeaveLoop();
    distance.LeaveLoop();
}

}  // namespace pellowin

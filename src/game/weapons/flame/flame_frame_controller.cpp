/*
 * Runs a flame as a small state machine over its start, loop and end parts. BeginPart is the one
 * way into a part and EnterDefaultParticleState the way out; both reset the part's time. Each
 * update first notices settings that were written directly, then updates the loop visuals,
 * advances the fades, and finally moves the sprite frame by sequence or by hand. Public settings
 * are paired with a copy of the value last seen, and code that changes such a setting itself must
 * write both, or the next update takes its own change for a request.
 */
#include "game/weapons/flame/flame_frame_controller.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace pellowin {
namespace {

constexpr int kMainFlameSortingOrder = 100;

int ClampedMode(int mode) {
    return Clamp(mode, LoopVisualDefault, LoopVisualRage);
}

}  // namespace

void FlameFrameController::Fields(FieldList& fields) {
    visuals.Fields(fields);
    fields.Add("startPart", startPart);
    fields.Add("loopPart", loopPart);
    fields.Add("endPart", endPart);
    fields.Add("useUnscaledTime", useUnscaledTime);
    fields.Add("quickFlameVisualTest", quickFlameVisualTest);
    fields.Add("startAutomatically", startAutomatically);
    fields.Add("controlMode", controlMode);
    fields.Add("partToPlay", partToPlay);
    fields.Add("loopManualPart", loopManualPart);
    fields.Add("playStartInSequence", playStartInSequence);
    fields.Add("playLoopInSequence", playLoopInSequence);
    fields.Add("playEndInSequence", playEndInSequence);
    fields.Add("startPlayTime", startPlayTime);
    fields.Add("loopPlayTime", loopPlayTime);
    fields.Add("endPlayTime", endPlayTime);
    fields.Add("returnToDefaultParticlesAfterSequence", returnToDefaultParticlesAfterSequence);
    fields.Add("loopVisualMode", loopVisualMode);
    fields.Add("setStartLoopVisualModeAfterDefault", setStartLoopVisualModeAfterDefault);
    fields.Add("startLoopVisualModeAfterDefault", startLoopVisualModeAfterDefault);
    fields.Add("playEndImmediatelyWhenSpecialLoopReturnsToDefault", playEndImmediatelyWhenSpecialLoopReturnsToDefault);
    fields.Add("playStartWhenLeavingDefaultByIntMode", playStartWhenLeavingDefaultByIntMode);
    fields.Add("skipMainLoopFlameWhenStartingSpecialFromDefault", skipMainLoopFlameWhenStartingSpecialFromDefault);
}

void FlameFrameController::Validate() {
    visuals.Validate();
    for (Seconds* time : {&startPlayTime, &loopPlayTime, &endPlayTime}) *time = std::max(*time, 0.0f);
    loopVisualMode = ClampedMode(loopVisualMode);
    // The default mode is kept out here, because a loop that begins in it can be turned into its
    // end at once by UpdateLoop.
    startLoopVisualModeAfterDefault = Clamp(startLoopVisualModeAfterDefault, LoopVisualLoop, LoopVisualRage);
}

void FlameFrameController::PlaySequence() {
    // Both are cleared together, so that NoticeQuickTest does not see the test being switched off
    // and play the end over the new sequence.
    quickFlameVisualTest = previousQuickFlameVisualTest = false;
    StartSequence(Sequence::Timed);
}

void FlameFrameController::PlayPart(FlamePart part) {
    partToPlay = part;
    if (part == FlamePart::None) return ReturnToDefaultParticles();
    sequence = Sequence::None;
    ApplyPart(part);
}

void FlameFrameController::ReturnToDefaultParticles() {
    // Only a loop can leave through the end part. A start or an end that is still playing is cut
    // short by the default state.
    WriteMode(LoopVisualDefault);
    if (EndsThroughEndPart()) return StartForcedEnd();
    EnterDefaultParticleState();
}

void FlameFrameController::SetLoopVisualMode(int mode) {
    const int previous = loopVisualMode;
    mode = ClampedMode(mode);
    // A mode that was written to the field but not yet noticed differs from the copy last seen, so
    // it passes this check and takes effect now.
    if (mode == previous && mode == previousInspectorLoopVisualMode) return;
    WriteMode(mode);
    ApplyLoopVisualModeChange(previous);
}

void FlameFrameController::SetLiveZScale(float scale) {
    for (LoopDistanceObject& entry : visuals.DistanceLoopFlames().Assigned()) entry.liveZScale = scale;
}

void FlameFrameController::OnCreate() {
    if (const Ref<Renderer>& renderer = visuals.Main().targetRenderer) renderer->sortingOrder = kMainFlameSortingOrder;
    EnsureSetup();
}

bool FlameFrameController::EnsureSetup() {
    Ref<Renderer>& renderer = visuals.Main().targetRenderer;
    if (renderer) return true;
    renderer = GetObject().Get<Renderer>();
    visuals.ApplySheetSettings();
    return static_cast<bool>(renderer);
}

void FlameFrameController::OnEnable() {
    visuals.Reset();
    // Taken over here, or the first update would see a test that is already on as newly switched
    // on and start it twice.
    previousQuickFlameVisualTest = quickFlameVisualTest;
    if (quickFlameVisualTest) {
        StartSequence(Sequence::QuickTest);
    } else if (!startAutomatically) {
        EnterDefaultParticleState();
    } else if (controlMode == ControlMode::TimedSequence) {
        PlaySequence();
    } else {
        PlayPart(partToPlay);
    }
}

void FlameFrameController::OnUpdate() {
    // Without a renderer nothing is noticed or advanced, so a changed setting waits until there is
    // one.
    if (!EnsureSetup()) return;
    const Seconds elapsed = useUnscaledTime ? Time::RealDelta() : Time::Delta();
    NoticeQuickTest();
    NoticeLoopVisualMode();
    if (activePart == FlamePart::Loop) {
        UpdateLoop(elapsed);
    } else {
        visuals.StopFamilies();
    }
    visuals.Advance(elapsed);

    const bool isManual = controlMode == ControlMode::ManualSelectedPart;
    // Switching to manual control drops a timed sequence only. A quick test, a start begun by a
    // mode change and a forced end still play to their finish.
    if (isManual && sequence == Sequence::Timed) sequence = Sequence::None;
    if (sequence != Sequence::None) {
        AdvanceSequence(elapsed);
    } else if (isManual) {
        AdvanceManualPart(elapsed);
    }
}

void FlameFrameController::NoticeQuickTest() {
    if (std::exchange(previousQuickFlameVisualTest, quickFlameVisualTest) == quickFlameVisualTest) return;
    if (quickFlameVisualTest) {
        StartSequence(Sequence::QuickTest);
    } else if (sequence == Sequence::QuickTest || !IsOut()) {
        // The end is played as part of the quick test even if something else lit the flame, so
        // that AdvanceSequence carries it on to FinishSequence.
        sequence = Sequence::QuickTest;
        BeginPart(FlamePart::End);
    } else {
        EnterDefaultParticleState();
    }
}

void FlameFrameController::NoticeLoopVisualMode() {
    const std::optional<int> previous = previousInspectorLoopVisualMode;
    // The mode is recorded before the change is applied, since applying it may write the mode
    // again. The very first value is only recorded, as there is nothing to compare it with.
    WriteMode(ClampedMode(loopVisualMode));
    if (previous && previous != loopVisualMode) ApplyLoopVisualModeChange(*previous);
}

void FlameFrameController::ApplyLoopVisualModeChange(int previous) {
    if (activePart == FlamePart::Loop) {
        if (loopVisualMode != LoopVisualDefault || previous != LoopVisualDefault) UpdateLoop(0);
    } else if (loopVisualMode == LoopVisualDefault) {
        // Going to default during the start does not interrupt it. The mode stays at default, and
        // a loop that follows finds it in UpdateLoop.
        if (activePart == FlamePart::None) EnterDefaultParticleState();
    } else if (IsOut() && sequence == Sequence::None) {
        StartLoopFromVisualModeChange();
    }
}

void FlameFrameController::StartLoopFromVisualModeChange() {
    quickFlameVisualTest = previousQuickFlameVisualTest = false;
    const bool playsStart = playStartWhenLeavingDefaultByIntMode && playStartInSequence;
    // Only the plain loop mode gets the start part; the distance and rage modes go straight into
    // the loop.
    if (!playsStart || loopVisualMode != LoopVisualLoop) return StartFreeLoop();
    sequence = Sequence::IntModeStart;
    BeginPart(FlamePart::Start);
}

void FlameFrameController::StartFreeLoop() {
    sequence = Sequence::None;
    BeginPart(FlamePart::Loop, skipMainLoopFlameWhenStartingSpecialFromDefault ? loopVisualMode : LoopVisualLoop);
}

void FlameFrameController::UpdateLoop(Seconds elapsed) {
    loopVisualMode = ClampedMode(loopVisualMode);
    // This needs the part to be the loop already. StartForcedEnd switches to the end part, which
    // does not call back here, so the chain from BeginPart stops after one turn.
    if (loopVisualMode == LoopVisualDefault && EndsThroughEndPart()) return StartForcedEnd();
    visuals.UpdateLoopFlameVisualsForLoop(loopVisualMode, elapsed);
}

void FlameFrameController::StartSequence(Sequence kind) {
    sequence = kind;
    GoToNextSequenceStep(FlamePart::None);
}

void FlameFrameController::AdvanceSequence(Seconds elapsed) {
    partElapsed += elapsed;
    const FrameRange& range = ActiveRange();
    if (activePart == FlamePart::Loop) {
        visuals.ApplyFrameToShader(activePart, range.CalculateFrameByFPS(partElapsed, true));
        // A play time of 0 never satisfies this, which leaves the loop running until something
        // else ends it. With 5, the first update at or past 5 s moves on, and BeginPart drops the
        // excess.
        if (loopPlayTime > 0 && partElapsed >= loopPlayTime) GoToNextSequenceStep(activePart);
        return;
    }
    const Seconds playTime = activePart == FlamePart::Start ? startPlayTime : endPlayTime;
    const Seconds duration = range.GetPartDuration(playTime);
    visuals.ApplyFrameToShader(activePart, range.CalculateFrameByDuration(partElapsed, duration));
    if (partElapsed >= duration) GoToNextSequenceStep(activePart);
}

void FlameFrameController::GoToNextSequenceStep(FlamePart after) {
    // This comes before the checks below because a free loop follows the start whatever the
    // sequence switches say.
    if (sequence == Sequence::IntModeStart) return StartFreeLoop();
    // The comparisons rely on FlamePart being ordered None, Start, Loop, End. With the loop
    // switched off, a finished Start fails the first two and goes on to End; a finished End fails
    // all three.
    if (after < FlamePart::Start && playStartInSequence) return ApplyPart(FlamePart::Start);
    if (after < FlamePart::Loop && playLoopInSequence) return ApplyPart(FlamePart::Loop);
    if (after < FlamePart::End && playEndInSequence) return ApplyPart(FlamePart::End);
    FinishSequence();
}

void FlameFrameController::FinishSequence() {
    const Sequence finished = std::exchange(sequence, Sequence::None);
    // The test switches itself off here. Clearing the copy too keeps NoticeQuickTest from
    // answering with a second end.
    if (finished == Sequence::QuickTest) quickFlameVisualTest = previousQuickFlameVisualTest = false;
    if (finished == Sequence::ForcedEnd || returnToDefaultParticlesAfterSequence) return EnterDefaultParticleState();
    visuals.Main().HideFlameRendererOnly();
}

void FlameFrameController::StartForcedEnd() {
    quickFlameVisualTest = previousQuickFlameVisualTest = false;
    // Both callers arrive with the mode already at default, so marking it as seen keeps it from
    // being noticed as a change later.
    previousInspectorLoopVisualMode = LoopVisualDefault;
    sequence = Sequence::ForcedEnd;
    BeginPart(FlamePart::End);
}

void FlameFrameController::AdvanceManualPart(Seconds elapsed) {
    // PlayPart may have returned to the default state, hence the check for None that follows it.
    if (partToPlay != previousInspectorPart) PlayPart(partToPlay);
    if (activePart == FlamePart::None) return;
    partElapsed += elapsed;
    const bool loops = loopManualPart || activePart == FlamePart::Loop;
    visuals.ApplyFrameToShader(activePart, ActiveRange().CalculateFrameByFPS(partElapsed, loops));
}

void FlameFrameController::ApplyPart(FlamePart part) {
    // This has to precede BeginPart, because it asks whether the flame is out, and BeginPart
    // changes the answer. Without a new mode, a sequence from the default state would still carry
    // the default mode into its loop.
    ApplyStartLoopVisualModeAfterDefaultIfNeeded(part);
    BeginPart(part);
}

void FlameFrameController::BeginPart(FlamePart part, int leadingMode) {
    // Read before the part changes, so that the visuals learn whether the flame is being lit or
    // merely carries on.
    const bool wasOut = IsOut();
    activePart = part;
    // It records the chosen part, not the one that begins, so a part begun by a sequence does not
    // look like a new choice to AdvanceManualPart.
    previousInspectorPart = partToPlay;
    partElapsed = 0;
    visuals.ApplyFrameToShader(part, ActiveRange().firstFrame);
    if (part == FlamePart::Start) return visuals.ShowStart(wasOut);
    if (part == FlamePart::End) return visuals.ShowEnd();
    visuals.ShowLoop(wasOut, leadingMode);
    // With the mode at default this may begin the end part at once, so code added after it cannot
    // count on still being in the loop.
    UpdateLoop(0);
}

void FlameFrameController::ApplyStartLoopVisualModeAfterDefaultIfNeeded(FlamePart next) {
    if (setStartLoopVisualModeAfterDefault && IsOut() && next != FlamePart::End)
        WriteMode(startLoopVisualModeAfterDefault);
}

void FlameFrameController::EnterDefaultParticleState() {
    // The chosen part and its last seen copy are cleared together, since AdvanceManualPart reads a
    // difference between them as a request to play.
    partToPlay = activePart = previousInspectorPart = FlamePart::None;
    partElapsed = 0;
    sequence = Sequence::None;
    WriteMode(LoopVisualDefault);
    visuals.ShowDefault();
}

bool FlameFrameController::EndsThroughEndPart() const {
    return playEndImmediatelyWhenSpecialLoopReturnsToDefault && activePart == FlamePart::Loop;
}

const FrameRange& FlameFrameController::ActiveRange() const {
    if (activePart == FlamePart::Start) return startPart;
    // None also gets the end range, so callers have to rule it out where that matters.
    return activePart == FlamePart::Loop ? loopPart : endPart;
}

}  // namespace pellowin

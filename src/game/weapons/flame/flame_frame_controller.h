#pragma once

#include "engine/scene/component.h"
#include "game/weapons/flame/flame_visuals.h"

namespace pellowin {

enum class ControlMode { ManualSelectedPart, TimedSequence };

/// Plays the start, the loop and the end of a flame that a sprite-sheet shader draws. Its user needs only to write
/// `loopVisualMode`: any mode lights the flame, and the default mode puts it out through its end.
///
/// Fields: the settings below, and those of the pieces of `FlameVisuals`.
class FlameFrameController final : public Component {
public:
    void Fields(FieldList& fields) override;
    void Validate() override;

    void PlaySequence();
    /// `None` returns to the default particles.
    void PlayPart(FlamePart part);
    void PlayStart() { PlayPart(FlamePart::Start); }
    void PlayLoop() { PlayPart(FlamePart::Loop); }
    void PlayEnd() { PlayPart(FlamePart::End); }
    void ReturnToDefaultParticles();

    /// Takes effect at once.
    void SetLoopVisualMode(int mode);
    void UseDefaultParticlesMode() { SetLoopVisualMode(LoopVisualDefault); }
    void UseLoopFlame() { SetLoopVisualMode(LoopVisualLoop); }
    void UseDefaultMainLoopFlame() { UseLoopFlame(); }
    void UseDistanceLoopFlame() { SetLoopVisualMode(LoopVisualDistance); }
    void UseRageSuperFlame() { SetLoopVisualMode(LoopVisualRage); }

    /// Gives every distance loop flame its length factor.
    void SetLiveZScale(float scale);
    FlamePart ActivePart() const { return activePart; }

    // A change of these is noticed on the next frame.
    int loopVisualMode = LoopVisualRage;
    /// On plays start, loop and end once; off ends the flame.
    bool quickFlameVisualTest = false;

private:
    /// Why the parts follow each other by time, if they do.
    enum class Sequence {
        None,
        Timed,
        QuickTest,
        IntModeStart,  ///< The start, begun by a change of mode, leads into a free loop.
        ForcedEnd,     ///< The end leads to the default state, whatever else is set.
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    /// Without a main flame it takes the renderer of its own object. False while there is none.
    bool EnsureSetup();
    void NoticeQuickTest();
    void NoticeLoopVisualMode();
    void ApplyLoopVisualModeChange(int previous);
    void StartLoopFromVisualModeChange();
    void StartFreeLoop();
    void UpdateLoop(Seconds elapsed);

    void StartSequence(Sequence kind);
    void AdvanceSequence(Seconds elapsed);
    void GoToNextSequenceStep(FlamePart after);
    void FinishSequence();
    void StartForcedEnd();
    void AdvanceManualPart(Seconds elapsed);

    /// Plays the part as a timed or manual start does, which may set the mode first.
    void ApplyPart(FlamePart part);
    void BeginPart(FlamePart part, int leadingMode = LoopVisualLoop);
    void ApplyStartLoopVisualModeAfterDefaultIfNeeded(FlamePart next);
    void EnterDefaultParticleState();

    void WriteMode(int mode) { loopVisualMode = previousInspectorLoopVisualMode.emplace(mode); }
    bool IsOut() const { return activePart == FlamePart::None || activePart == FlamePart::End; }
    bool EndsThroughEndPart() const;
    const FrameRange& ActiveRange() const;

    FlameVisuals visuals;
    FrameRange startPart{0, 18};
    FrameRange loopPart{19, 40};
    FrameRange endPart{41, 55};
    bool useUnscaledTime = false;

    bool startAutomatically = false;
    ControlMode controlMode = ControlMode::TimedSequence;
    FlamePart partToPlay = FlamePart::None;
    /// A start or an end that is played by hand repeats, as the loop does.
    bool loopManualPart = true;

    bool playStartInSequence = true;
    bool playLoopInSequence = true;
    bool playEndInSequence = true;
    /// With a time of 0, the start and the end play once at their own rate, and the loop never ends.
    Seconds startPlayTime = 0;
    Seconds loopPlayTime = 5;
    Seconds endPlayTime = 0;
    /// Otherwise a finished sequence only hides the flame.
    bool returnToDefaultParticlesAfterSequence = true;

    bool setStartLoopVisualModeAfterDefault = true;
    int startLoopVisualModeAfterDefault = LoopVisualLoop;
    bool playEndImmediatelyWhenSpecialLoopReturnsToDefault = true;
    bool playStartWhenLeavingDefaultByIntMode = true;
    bool skipMainLoopFlameWhenStartingSpecialFromDefault = true;

    FlamePart activePart = FlamePart::None;
    Seconds partElapsed = 0;
    Sequence sequence = Sequence::None;
    // As they were seen last.
    FlamePart previousInspectorPart = FlamePart::None;
    std::optional<int> previousInspectorLoopVisualMode;
    bool previousQuickFlameVisualTest = false;
};

}  // namespace pellowin

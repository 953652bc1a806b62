#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class ParticleSystem;

/// Plays a start, a loop and an end effect in turn; each may be left out. A template or a clip asks for it by setting
/// `startSequence`. Actions: `PlaySequence`, `StopSequence`.
class ParticleSequenceController final : public Component {
public:
    void Fields(FieldList& fields) override;
    void Actions(ActionList& actions) override;

    /// Does nothing while it plays.
    void PlaySequence();
    void StopSequence();
    void SetLoopDuration(Seconds duration) { loopDuration = duration; }

private:
    void OnUpdate() override;

    Routine Play();
    static Routine PlayFor(Ref<ParticleSystem> system, Seconds duration);

    Ref<ParticleSystem> startParticle;
    Ref<ParticleSystem> loopParticle;
    Ref<ParticleSystem> endParticle;
    Seconds loopDuration = 2;
    bool startSequence = false;
    RoutineHandle sequence;
};

}  // namespace pellowin

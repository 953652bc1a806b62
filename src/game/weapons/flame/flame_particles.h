#pragma once

#include <optional>

#include "engine/particles/particle_system.h"

namespace pellowin {

/// The particles round a flame: the default ones at rest, those that go with the flame, and the extra ones of its loop.
/// Each system is started and stopped on a change only.
class FlameParticles {
public:
    enum class LoopLevel { None, Close, Middle, Far };

    void Fields(FieldList& fields);

    /// The farthest of those that are switched on.
    LoopLevel SelectedLevel() const;

    /// The start or the loop begins; `wasOut` when no flame was burning before.
    void OnFlame(bool wasOut);
    void UpdateLoop();
    void LeaveLoop();
    void OnEnd();
    void OnDefault();

private:
    using Systems = std::span<const Ref<ParticleSystem>>;

    static void Play(Systems systems, bool withChildren, bool restart);
    static void Stop(Systems systems, bool withChildren, ParticleStopBehavior behavior);
    void StopFlameParticles();

    std::vector<Ref<ParticleSystem>> defaultParticles;
    bool playDefaultParticlesWhenIdle = true;
    bool stopDefaultParticlesWhenFlameStarts = true;
    ParticleStopBehavior defaultStopBehaviorWhenFlameStarts = ParticleStopBehavior::StopEmittingAndClear;
    bool includeDefaultParticleChildren = true;
    bool playDefaultParticlesTogetherWithEnd = true;
    bool restartDefaultParticlesWhenEndStarts = false;

    std::vector<Ref<ParticleSystem>> linkedFlameParticles;
    bool playFlameParticlesWhenFlameStarts = true;
    bool restartFlameParticlesWhenFlameStarts = false;
    bool stopFlameParticlesWhenEndStarts = true;
    ParticleStopBehavior flameParticleEndStopBehavior = ParticleStopBehavior::StopEmitting;
    bool includeFlameParticleChildren = true;

    bool useCloseLoopLevel = true;
    bool useMiddleLoopLevel = false;
    bool useFarLoopLevel = false;
    Ref<ParticleSystem> middleLoopParticle;
    Ref<ParticleSystem> farLoopParticle;
    bool restartLoopExtraParticlesWhenLoopStarts = false;
    bool includeLoopExtraParticleChildren = true;
    ParticleStopBehavior loopExtraParticleStopBehavior = ParticleStopBehavior::StopEmitting;

    bool flameParticlesStoppedDuringEnd = false;
    std::optional<LoopLevel> activeLoopExtraLevel;
};

}  // namespace pellowin

/*
 * Switches three groups of particle systems as the flame changes state: the default ones for
 * idling, the linked ones that go with the flame, and the extras of the loop. OnFlame hands over
 * from the first group to the second, UpdateLoop keeps the extras in line with the selected level,
 * and OnEnd and OnDefault hand back. Two remembered values keep repeated calls from starting or
 * stopping a group again: the level applied last, and whether the linked particles were already
 * stopped.
 */
#include "game/weapons/flame/flame_particles.h"

namespace pellowin {

void FlameParticles::Fields(FieldList& fields) {
    fields.Add("defaultParticles", defaultParticles);
    fields.Add("playDefaultParticlesWhenIdle", playDefaultParticlesWhenIdle);
    fields.Add("stopDefaultParticlesWhenFlameStarts", stopDefaultParticlesWhenFlameStarts);
    fields.Add("defaultStopBehaviorWhenFlameStarts", defaultStopBehaviorWhenFlameStarts);
    fields.Add("includeDefaultParticleChildren", includeDefaultParticleChildren);
    fields.Add("playDefaultParticlesTogetherWithEnd", playDefaultParticlesTogetherWithEnd);
    fields.Add("restartDefaultParticlesWhenEndStarts", restartDefaultParticlesWhenEndStarts);
    fields.Add("linkedFlameParticles", linkedFlameParticles);
    fields.Add("playFlameParticlesWhenFlameStarts", playFlameParticlesWhenFlameStarts);
    fields.Add("restartFlameParticlesWhenFlameStarts", restartFlameParticlesWhenFlameStarts);
    fields.Add("stopFlameParticlesWhenEndStarts", stopFlameParticlesWhenEndStarts);
    fields.Add("flameParticleEndStopBehavior", flameParticleEndStopBehavior);
    fields.Add("includeFlameParticleChildren", includeFlameParticleChildren);
    fields.Add("useCloseLoopLevel", useCloseLoopLevel);
    fields.Add("useMiddleLoopLevel", useMiddleLoopLevel);
    fields.Add("useFarLoopLevel", useFarLoopLevel);
    fields.Add("middleLoopParticle", middleLoopParticle);
    fields.Add("farLoopParticle", farLoopParticle);
    fields.Add("restartLoopExtraParticlesWhenLoopStarts", restartLoopExtraParticlesWhenLoopStarts);
    fields.Add("includeLoopExtraParticleChildren", includeLoopExtraParticleChildren);
    fields.Add("loopExtraParticleStopBehavior", loopExtraParticleStopBehavior);
}

FlameParticles::LoopLevel FlameParticles::SelectedLevel() const {
    // The farthest level wins when several switches are on: far and close together give Far.
    if (useFarLoopLevel) return LoopLevel::Far;
    if (useMiddleLoopLevel) return LoopLevel::Middle;
    return useCloseLoopLevel ? LoopLevel::Close : LoopLevel::None;
}

void FlameParticles::OnFlame(bool wasOut) {
    if (stopDefaultParticlesWhenFlameStarts) {
        Stop(defaultParticles, includeDefaultParticleChildren, defaultStopBehaviorWhenFlameStarts);
    }
    // A flame that merely moves from its start into its loop is not out, so its linked particles
    // play on undisturbed.
    if (wasOut && playFlameParticlesWhenFlameStarts) {
        flameParticlesStoppedDuringEnd = false;
        Play(linkedFlameParticles, includeFlameParticleChildren, restartFlameParticlesWhenFlameStarts);
    }
    // Forgetting the level makes the next UpdateLoop apply its choice even if it is the same as
    // before.
    activeLoopExtraLevel.reset();
}

void FlameParticles::UpdateLoop() {
    const LoopLevel level = SelectedLevel();
    if (level == activeLoopExtraLevel) return;
    // LeaveLoop also clears the remembered level, so the new one has to be stored after it.
    LeaveLoop();
    activeLoopExtraLevel = level;
    // The levels add up: Far plays both extras, Middle only the middle one, Close and None
    // neither. Going from Middle to Far therefore stops the middle one and plays it again. Play
    // skips the null entries.
    const std::array extras{level >= LoopLevel::Middle ? middleLoopParticle : nullptr,
                            level == LoopLevel::Far ? farLoopParticle : nullptr};
    Play(extras, includeLoopExtraParticleChildren, restartLoopExtraParticlesWhenLoopStarts);
}

void FlameParticles::LeaveLoop() {
    activeLoopExtraLevel.reset();
    Stop(std::array{middleLoopParticle, farLoopParticle}, includeLoopExtraParticleChildren,
         loopExtraParticleStopBehavior);
}

void FlameParticles::OnEnd() {
    if (playDefaultParticlesTogetherWithEnd && playDefaultParticlesWhenIdle) {
        Play(defaultParticles, includeDefaultParticleChildren, restartDefaultParticlesWhenEndStarts);
    }
    StopFlameParticles();
}

void FlameParticles::OnDefault() {
    LeaveLoop();
    StopFlameParticles();
    // No restart here, so default particles that already began together with the end are not
    // cleared halfway.
    if (playDefaultParticlesWhenIdle) Play(defaultParticles, includeDefaultParticleChildren, false);
}

void FlameParticles::StopFlameParticles() {
    // The end and the default state that follows both come here, and only the first stops the
    // particles. With the setting off they are left running in both.
    if (!stopFlameParticlesWhenEndStarts || flameParticlesStoppedDuringEnd) return;
    flameParticlesStoppedDuringEnd = true;
    Stop(linkedFlameParticles, includeFlameParticleChildren, flameParticleEndStopBehavior);
}

void FlameParticles::Play(Systems systems, bool withChildren, bool restart) {
    for (const Ref<ParticleSystem>& system : systems) {
        if (!system) continue;
        // Clearing first removes the particles still in the air, so a restart does not mix with
        // the previous run.
        if (restart) system->Clear(withChildren);
        system->Play(withChildren);
    }
}

void FlameParticles::Stop(Systems systems, bool withChildren, ParticleStopBehavior behavior) {
    for (const Ref<ParticleSystem>& system : systems) {
        if (system) system->Stop(withChildren, behavior);
    }
}

}  // namespace pellowin

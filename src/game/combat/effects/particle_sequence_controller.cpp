/*
 * Runs up to three particle systems one after another as a single routine, with `sequence` as the
 * guard against a second one. PlaySequence starts it directly, while the startSequence flag is
 * polled every update.
 */
#include "game/combat/effects/particle_sequence_controller.h"

#include "engine/particles/particle_system.h"

namespace pellowin {

void ParticleSequenceController::Fields(FieldList& fields) {
    fields.Add("startParticle", startParticle);
    fields.Add("loopParticle", loopParticle);
    fields.Add("endParticle", endParticle);
    fields.Add("loopDuration", loopDuration);
    fields.Add("startSequence", startSequence);
}

void ParticleSequenceController::Actions(ActionList& actions) {
    actions.Add("PlaySequence", [this] { PlaySequence(); });
    actions.Add("StopSequence", [this] { StopSequence(); });
}

void ParticleSequenceController::PlaySequence() {
    if (!sequence.IsRunning()) sequence = StartRoutine(Play());
}

void ParticleSequenceController::StopSequence() {
    sequence.Stop();
    // A stopped routine no longer reaches the Stop at the end of PlayFor, so the systems are
    // stopped here.
    for (const auto& system : {startParticle, loopParticle, endParticle}) {
        if (system) system->Stop();
    }
}

void ParticleSequenceController::OnUpdate() {
    // The flag is taken only when nothing runs, so a request made during a sequence waits for its
    // end and then starts another.
    if (!sequence.IsRunning() && std::exchange(startSequence, false)) PlaySequence();
}

Routine ParticleSequenceController::Play() {
    if (startParticle) co_await PlayFor(startParticle, startParticle->settings.duration);
    if (loopParticle) {
        co_await PlayFor(loopParticle, loopDuration);
        // Removes what is left of the loop at once, so that it does not overlap the end effect.
        loopParticle->Clear();
    }
    if (endParticle) co_await PlayFor(endParticle, endParticle->settings.duration);
}

Routine ParticleSequenceController::PlayFor(Ref<ParticleSystem> system, Seconds duration) {
    system->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    system->Play();
    co_await WaitSeconds(duration);
    system->Stop();
}

}  // namespace pellowin

/*
 * Steps the particle simulation directly, without a scene, and counts or locates what it emits.
 * The results must depend on the time passed and the distance moved, not on the size of the steps.
 */
#include <gtest/gtest.h>

#include "engine/particles/particle_simulation.h"

namespace pellowin {
namespace {

std::size_t EmittedIn(Seconds time, Seconds step, ParticleSettings settings) {
    // Far longer than the run, so no particle dies and the number alive equals the number emitted.
    settings.lifetime = {100, 100};
    ParticleSimulation simulation(settings);
    simulation.Start();
    for (Seconds passed = 0; passed < time; passed += step) simulation.Step(step, {});
    return simulation.Particles().size();
}

TEST(ParticleSimulation, EmitsTheSameAmountAtAnyFrameRate) {
    const std::vector<ParticleBurst> bursts{{0, {3, 3}}, {0.5f, {4, 4}}};
    // Each step is an exact binary fraction that divides 2.25, so the runs end at the same moment.
    for (const Seconds step : {1 / 64.0f, 0.125f, 0.75f}) {
        // One second of emission gives 16, and the bursts add 3 and 4.
        EXPECT_EQ(EmittedIn(2.25f, step, {.rate = 16, .bursts = bursts}), 23u) << step;
        // Bursts at 0, 0.5, 1, 1.5 and 2 seconds: 3 + 4 + 3 + 4 + 3 = 17.
        EXPECT_EQ(EmittedIn(2.25f, step, {.looping = true, .bursts = bursts}), 17u) << step;
        EXPECT_EQ(EmittedIn(2.25f, step, {.startDelay = 2, .bursts = bursts}), 3u) << step;
        EXPECT_EQ(EmittedIn(2.25f, step, {.maxParticles = 9, .rate = 1e9f}), 9u) << step;
    }
}

TEST(ParticleSimulation, LeavesAnEvenTrailInTheWorld) {
    const ParticleSettings settings{.rateOverDistance = 1};
    ParticleSimulation simulation(settings);
    simulation.Start();
    // The first step only sets the starting place; nothing is left between 0 and 10.
    simulation.Step(0.1f, {.origin = {10, 0}});
    simulation.Step(0.1f, {.origin = {14, 0}});

    std::vector<float> places;
    for (const Particle& particle : simulation.Particles()) places.push_back(particle.position.x);
    EXPECT_EQ(places, (std::vector<float>{11, 12, 13, 14}));
}

}  // namespace
}  // namespace pellowin

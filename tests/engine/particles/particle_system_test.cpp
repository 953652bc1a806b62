/*
 * Checks that an effect removes itself only after its children's particles are gone, and that its
 * random counts do not disturb the game's generator.
 */
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_types.h"
#include "support/scene_test.h"

namespace pellowin {
namespace {

using ParticleSystemTest = SceneTest;

TEST_F(ParticleSystemTest, GoesWhenItsChildrenAreDoneAndLeavesTheGamesRandomNumbersAlone) {
    AddParticleTypes(Types());
    Rng untouched = Random();
    const Ref<Object> effect = &Spawn(R"(
ParticleSystem: {playOnEnable: false, destroyWhenDone: true, duration: 0.1, bursts: [{count: [2, 5]}], lifetime: 0.2}
children:
  Smoke:
    ParticleSystem: {playOnEnable: false, looping: true, rate: 50, lifetime: 0.5}
)");
    RunSeconds(1);
    effect->Require<ParticleSystem>().Play();
    RunSeconds(2);
    effect->Require<ParticleSystem>().Stop();
    // The smoke lives 0.5 seconds after Stop, so the effect must last through 0.4 and be gone at
    // 0.6.
    RunSeconds(0.4);
    EXPECT_TRUE(effect);
    RunSeconds(0.2);
    EXPECT_FALSE(effect);
    EXPECT_EQ(Random().NextBits(), untouched.NextBits());
}

}  // namespace
}  // namespace pellowin

/*
 * Checks the small developer components in a bare scene, without starting the game. Since the
 * renderer is disabled or absent, spawned numbers are counted by how far the shared random
 * generator has moved, and refusals by the captured log. Input is pushed straight into the shared
 * input object.
 */
#include "app/type_list.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/designer_event.h"
#include "engine/ui/input/input.h"
#include "game/frame/connect_sdks.h"
#include "support/captured_log.h"
#include "support/scene_test.h"

namespace pellowin {
namespace {

class DevSamples : public SceneTest {
protected:
    DevSamples() { AddAllTypes(Types()); }

    /// Whether exactly that many numbers were drawn from the game's generator since the last call.
    bool Spawned(int count) {
        constexpr int kDrawsForANumber = 4;
        // Moves a second generator on by four draws for each number. Both are then compared
        // through copies, so the check itself draws nothing, and later calls count on from here.
        for (int i = 0; i < count * kDrawsForANumber; ++i) expected.NextBits();
        return Rng(Random()).NextBits() == Rng(expected).NextBits();
    }

    Rng expected;
    CapturedLog log;
};

TEST_F(DevSamples, TheSpawnerDropsWhatExceedsTwentyNumbersInAFrameAndWarnsOnceASecond) {
    Spawn("PopNumberSpawnTester: {spawnsPerSecond: 2000}\nGpuPopNumberRenderer: {enabled: false}");
    RunFrames(2);
    // Two frames at the limit of 20 give 40; the rest is dropped, not carried over to the next
    // frame.
    EXPECT_TRUE(Spawned(40));
    RunSeconds(1.5);
    // One warning at the start and one a second later, however many numbers are refused in
    // between.
    EXPECT_EQ(log.Count("Pop number spawn rejected: the renderer or its object is disabled. Position: ("), 2);
}

TEST_F(DevSamples, AHeldKeySpawnsOneBurst) {
    Spawn("PopNumberSpawnTester: {autoSpawn: false}\nGpuPopNumberRenderer: {enabled: false}");
    Shared<Input>().Push(KeyEvent{"Space"});
    // The key stays down for all five frames, yet only the first may spawn its 30 numbers.
    RunFrames(5);
    EXPECT_TRUE(Spawned(30));
}

TEST_F(DevSamples, TheSpawnerWarnsWithoutARenderer) {
    Spawn("PopNumberSpawnTester: {}");
    RunFrames(5);
    EXPECT_EQ(log.Count("No GpuPopNumberRenderer found in the scene."), 1);
}

TEST_F(DevSamples, TheAppEventTesterStopsWhileItsServiceIsNotReady) {
    ConnectSdks();
    CallAction(Spawn("FacebookTest: {}"), "SendFakeTest");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Facebook SDK init failed."));
    EXPECT_EQ(log.Count("event sent"), 0);
}

TEST_F(DevSamples, AForcedMoverGathersSpeedUpToItsLimit) {
    auto& body = Spawn("Rigidbody: {}\nBasicMovement: {moveType: Force}").Require<Rigidbody>();
    Shared<Input>().Push(KeyEvent{"Left"});
    RunFrames(5);
    // The force is still building up speed here; after another second the velocity must stand at
    // the limit of 6 and not beyond it.
    EXPECT_NEAR(body.Velocity().x, -2, 0.01f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(body.Velocity().x, -6);
}

}  // namespace
}  // namespace pellowin

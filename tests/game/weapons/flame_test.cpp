/*
 * Turns time into frame numbers, then runs a whole flame through its parts in a simulated scene. A
 * test lights a flame with a few settings, lets frames pass with or without a mode being written,
 * and reads the outcome from shader values and from the list of what is showing. The expected
 * times follow from the frame ranges: at 12 frames a second, the 19 frames of the start, 0 to 18,
 * take about 1.58 seconds.
 */
#include "engine/particles/particle_types.h"
#include "engine/render/render_types.h"
#include "game/weapons/flame/flame_frame_controller.h"
#include "game/weapons/weapon_types.h"
#include "support/scene_test.h"

namespace pellowin {
namespace {

TEST(FrameRange, PicksFramesByRateOrSpreadsThemOverATime) {
    // The results fit 12 frames a second over the 22 frames from 19 to 40. Second 1 gives 19 + 12
    // = 31, and second 2 wraps round, 24 - 22 = 2, to 21. Without looping the frame stops at 40.
    const FrameRange loop{19, 40};
    EXPECT_EQ(loop.CalculateFrameByFPS(1, true), 31);
    EXPECT_EQ(loop.CalculateFrameByFPS(2, true), 21);
    EXPECT_EQ(loop.CalculateFrameByFPS(2, false), 40);
    const FrameRange start{0, 18};
    EXPECT_EQ(start.CalculateFrameByDuration(0.5f, 1), 9);
    EXPECT_EQ(start.CalculateFrameByDuration(3, 1), 18);
    // A range that ends before it starts yields its first frame.
    EXPECT_EQ((FrameRange{7, 2}.CalculateFrameByFPS(5, true)), 7);
}

/// A flame with the default ranges, two distance flames with an unassigned entry between them, and one rage flame.
class FlameTest : public SceneTest {
protected:
    FlameTest() {
        AddRenderTypes(Types());
        AddParticleTypes(Types());
        AddWeaponTypes(Types());
        // The YAML alias gives Embers the same particle system as Pilot. Neither plays when
        // enabled, so emission shows that the controller started it.
        AddTemplate("Flame", R"(
SpriteRenderer: {}
FlameFrameController:
  defaultParticles: [Pilot]
  linkedFlameParticles: [Embers]
  distanceLoopFlameObjects: [{root: Near, useLiveZScale: true}, {}, {root: Far}]
  rageSuperFlameObjects: [{root: Rage}]
FlameTailBendDriver: {flameMaterial: [.]}
children:
  Near: {SpriteRenderer: {}}
  Far: {SpriteRenderer: {}}
  Rage: {SpriteRenderer: {}}
  Pilot: {ParticleSystem: &waiting {looping: true, playOnEnable: false}}
  Embers: {ParticleSystem: *waiting}
)");
    }

    // Doubled braces stand for single ones: the settings `a: 1` become `{extends: Flame,
    // FlameFrameController: {a: 1}}`. An earlier flame stays in the scene, but the helpers read
    // the latest.
    void Light(std::string_view settings = "") {
        flame = &Spawn(fmt::format("{{extends: Flame, FlameFrameController: {{{}}}}}", settings))
                     .Require<FlameFrameController>();
    }

    /// Writes the mode in every frame, as the flamethrower does.
    void Hold(int mode, double seconds) {
        // Rounding keeps a quotient such as 4.999 from losing a step.
        for (int i = 0; i < RoundToInt(seconds / Time::kFixedStep); ++i) {
            flame->loopVisualMode = mode;
            RunFrames();
        }
    }

    Object& Child(std::string_view name) const { return *flame->GetObject().FindChild(name); }
    float Shader(std::string_view name) const { return flame->GetObject().Require<Renderer>().material.GetFloat(name); }

    /// The names of what is visible or emitting.
    std::string Showing() const {
        // The main flame has no child of its own, so its fade value tells whether it shows. Each
        // name ends in a space, and so must the expected text.
        std::string names = Shader("_ObjectFade") > 0 ? "Main " : "";
        for (const Object* child : flame->GetObject().Children()) {
            const auto* particles = child->Get<ParticleSystem>();
            if (particles ? particles->IsEmitting() : child->IsActive()) names += child->Name() + " ";
        }
        return names;
    }

    FlameFrameController* flame = nullptr;
};

TEST_F(FlameTest, ASequencePlaysStartLoopAndEndAndThenRests) {
    for (const char* settings :
         {"startAutomatically: true", "quickFlameVisualTest: true, controlMode: ManualSelectedPart"}) {
        SCOPED_TRACE(settings);
        Light(settings);
        // 1.5 seconds fall just inside the start. At 2.64 the loop has run for about 1.06 seconds,
        // which is 12 frames on from 19.
        RunSeconds(1.5);
        EXPECT_EQ(Shader("_Phase"), 1);
        RunSeconds(1.14);
        EXPECT_EQ(Shader("_CurrentFrame"), 31);
        EXPECT_EQ(Showing(), "Main Embers ");
        RunSeconds(5.1);
        EXPECT_EQ(Shader("_Phase"), 3);
        EXPECT_EQ(Showing(), "Main Pilot ");
        RunSeconds(0.2);
        EXPECT_EQ(flame->ActivePart(), FlamePart::None);
        EXPECT_EQ(Showing(), "Pilot ");
        EXPECT_FALSE(flame->quickFlameVisualTest);
    }
}

TEST_F(FlameTest, AFamilyTakesTurnsWithTheMainFlame) {
    Light();
    Hold(LoopVisualDistance, 0.02);
    EXPECT_EQ(Showing(), "Near Embers ");
    Hold(LoopVisualDistance, 0.6);
    // The samples fall at about 1.6, 2.6, 3.6 and 4.6 seconds, one in each turn. The unassigned
    // entry gets no turn, and after Far the family begins again at Near.
    for (const char* expected : {"Main Embers ", "Far Embers ", "Main Embers ", "Near Embers "}) {
        Hold(LoopVisualDistance, 1);
        EXPECT_EQ(Showing(), expected);
    }
    EXPECT_EQ(Shader("_CurrentFrame"), 19) << "only manual control moves a free loop on";
}

TEST_F(FlameTest, WithoutTurnsTheSelectedLevelShowsOrElseTheMainFlame) {
    // The far level falls back to the main flame although Far is assigned, as that is the third
    // entry.
    for (const auto& [level, expected] :
         {std::pair{"useMiddleLoopLevel", "Near Embers "}, {"useFarLoopLevel", "Main Embers "}}) {
        Light(fmt::format("cycleDistanceLoopFlameInLoop: false, {}: true", level));
        Hold(LoopVisualDistance, 1.5);
        EXPECT_EQ(Showing(), expected);
    }
}

TEST_F(FlameTest, TheEndPlaysOutBeforeANewModeTakesHold) {
    Light("controlMode: ManualSelectedPart");
    Hold(LoopVisualDistance, 0.5);
    Hold(LoopVisualDefault, 0.1);
    EXPECT_EQ(Showing(), "Main Near Pilot ");
    // The end began with the default mode 0.1 seconds earlier and is still playing after 1.2. The
    // new mode shows once it is over.
    Hold(7, 1.1);
    EXPECT_EQ(Showing(), "Main Pilot ");
    Hold(7, 0.2);
    EXPECT_EQ(flame->loopVisualMode, LoopVisualRage);
    EXPECT_EQ(Showing(), "Rage Embers ");
}

TEST_F(FlameTest, ThePlainLoopIsLedInByTheStartAndAManualEndHoldsItsLastFrame) {
    Light("controlMode: ManualSelectedPart, loopManualPart: false");
    flame->UseLoopFlame();
    // The start lasts until about 1.58 seconds, between the two checks.
    RunSeconds(1.5);
    EXPECT_EQ(flame->ActivePart(), FlamePart::Start);
    RunSeconds(0.2);
    EXPECT_EQ(flame->ActivePart(), FlamePart::Loop);
    flame->PlayEnd();
    RunSeconds(3);
    EXPECT_EQ(Shader("_CurrentFrame"), 55);
}

TEST_F(FlameTest, ALiveLengthIsFollowedSmoothlyUntilTheFlameLeaves) {
    Light();
    flame->SetLiveZScale(5);
    Hold(LoopVisualDistance, 0.7);
    flame->SetLiveZScale(20);
    Hold(LoopVisualDistance, 0.08);
    const float length = Child("Near").LocalScale().z;
    // Shortly after the jump from 5 to 20 the length must lie strictly between them, neither stuck
    // nor already there.
    EXPECT_THAT(length, testing::AllOf(testing::Gt(8), testing::Lt(18)));
    Hold(LoopVisualRage, 0.2);
    EXPECT_LT(Child("Near").LocalScale().z, length);
}

TEST_F(FlameTest, TheTailBendsByTheShortestTurn) {
    Light();
    flame->GetObject().SetAngle(170);
    // The wait lets the first turn settle, so that the bend comes from the second alone: 20
    // degrees across the half circle, not 340 the other way.
    RunSeconds(4);
    flame->GetObject().SetAngle(-170);
    RunFrames();
    EXPECT_NEAR(Shader("_BendAmount"), 0.2, 0.001);
}

}  // namespace
}  // namespace pellowin

/*
 * Plays clips and state machines on a small rig and checks the poses, events and state changes
 * that result. The fixture registers the types and writes the clips and the controller as data;
 * SpawnRig then attaches a player to an object with an Arm and a Spark. Clip events and state
 * modules write to one shared Journal, whose order the tests compare. MistakeIn loads faulty data
 * and hands back the reported error.
 */
#include "engine/animation/animation.h"
#include "engine/animation/animation_types.h"
#include "engine/animation/animator.h"
#include "support/scene_test.h"

namespace pellowin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A type of its own, so that Shared can find this list by type from actions and modules that have
// no link to the test.
struct Journal : std::vector<std::string> {};

struct Lamp final : Component {
    // Listing the color here is what lets a clip track address it as Lamp.color.
    void Fields(FieldList& fields) override { fields.Add("color", color); }
    void Actions(ActionList& actions) override {
        actions.Add("Note", [](std::string_view text) { Shared<Journal>().emplace_back(text); });
    }

    Color color;
};

struct CountingModule final : StateModule {
    void OnStateEnter(Animator&) override { Shared<Journal>().push_back("enter " + std::to_string(++visits)); }
    void OnStateExit(Animator&) override { Shared<Journal>().emplace_back("exit"); }

    // Kept in the module itself, so the journal reveals whether two animators share an instance or
    // a rebind replaces it.
    int visits = 0;
};

class AnimationTest : public SceneTest {
protected:
    AnimationTest() {
        AddAnimationTypes(Types());
        Types().Add<Lamp>("Lamp");
        Types().Add<CountingModule>("CountingModule");
        // Tracks are relative to the rest pose: x is added to it and scale multiplies it. The
        // Absent track names no child of the rig, and the clip must play all the same.
        AddData("Sway", R"(
type: AnimationClip
length: 1
loop: true
tracks:
  Arm: {x: {linear: [0, 10]}, scale: 3, Lamp.color: {linear: ["#000000", "#FFFFFF"]}}
  Spark: {active: [false, true]}
  Absent: {y: 1}
events: [{at: 0, call: Note, with: start, target: Arm}, {at: 1, call: Note, with: end, target: Arm}]
)");
        AddData("Lift", "{type: AnimationClip, length: 0.5, tracks: {Arm: {y: 4}}}");
        AddData("Machine", R"(
type: AnimatorController
parameters: {HP: Float, Grounded: Bool, Go: Trigger}
anyState: [{to: Dead, when: HP < 0}]
states:
  Idle: {transitions: [{to: Lift, when: Go and not Grounded}]}
  Lift: {clip: Lift, modules: {CountingModule: {}}, transitions: [{to: Idle, exitTime: 1}]}
  Dead: {modules: {CountingModule: {}}}
)");
    }

    // The Arm rests at (1, 1) with scale 2, not at zero and one, so a track that replaced the rest
    // pose would give other numbers.
    Object& SpawnRig(const std::string& player) {
        return Spawn(player + "\nchildren: {Arm: {position: [1, 1], scale: 2, Lamp: {}}, Spark: {active: false}}");
    }

    std::string MistakeIn(const std::string& yaml) {
        // The path depends only on the length of the text, so two faulty texts of equal length
        // would collide; those used below all differ in length.
        const std::string path = "Bad" + std::to_string(yaml.size());
        AddData(path, yaml);
        Shared<Assets>().TryLoad<Asset>(path);
        // Fails the test by throwing if the load reported nothing.
        return TakeErrors().at(0);
    }
};

TEST_F(AnimationTest, AClipMovesARigFromItsRestPoseAndAFadeBringsItBack) {
    Object& rig = SpawnRig("Animation: {clips: {Sway: Sway, Lift: Lift}}");
    Object& arm = *rig.FindChild("Arm");
    RunSeconds(0.6);
    // After 0.6 of the clip, x is 1 at rest plus 6; the scale is 2 times 3.
    EXPECT_NEAR(arm.LocalPosition().x, 7, 1e-3);
    EXPECT_EQ(arm.LocalScale().x, 6);
    EXPECT_NEAR(arm.Require<Lamp>().color.g, 0.6, 1e-3);
    EXPECT_TRUE(rig.FindChild("Spark")->IsActive());

    rig.Require<Animation>().CrossFade("Lift", 0.2f);
    RunSeconds(0.1);
    // Halfway through the fade, x lies between 7 and 1, y between 1 and 5. Sway no longer moves
    // on: at 0.7 seconds it would have reached 8, and x would be 4.5.
    EXPECT_NEAR(Distance(arm.LocalPosition(), {4, 3}), 0, 1e-3);
    RunSeconds(1);
    // Lift has ended and holds its last pose. What it has no track for, such as x and the Spark,
    // is back at rest.
    EXPECT_EQ(arm.LocalPosition(), Vec3(1, 5));
    EXPECT_FALSE(rig.FindChild("Spark")->IsActive());
}

TEST_F(AnimationTest, EventsComeOnceARoundAtTheClipsSpeed) {
    SpawnRig("Animation: {clips: {Sway: Sway}}").Require<Animation>().SetNormalizedSpeed("Sway", 4);
    RunSeconds(0.6);
    // Four rounds a second make 2.4 rounds in 0.6 seconds: two complete ones and the start of a
    // third.
    EXPECT_THAT(Shared<Journal>(), ElementsAre("start", "end", "start", "end", "start"));
}

TEST_F(AnimationTest, AFixedStepClipIsPosedBetweenItsSteps) {
    Object& rig = SpawnRig("Animation: {clips: {Sway: Sway}, updateMode: FixedStep}");
    scene->RunFrame(0.03);
    // The pose matches the frame's full 0.03 seconds: 1 at rest plus 0.3.
    EXPECT_NEAR(rig.FindChild("Arm")->LocalPosition().x, 1.3, 1e-3);
}

TEST_F(AnimationTest, ATriggerWaitsForItsTransitionWhichConsumesIt) {
    Animator& animator = SpawnRig("Animator: {controller: Machine}").Require<Animator>();
    animator.SetBool("Grounded", true);
    animator.SetTrigger("Go");
    // Go stays set while Grounded blocks the transition, and fires once the block is lifted.
    RunFrames(3);
    EXPECT_EQ(animator.StateName(), "Idle");
    animator.SetBool("Grounded", false);
    RunSeconds(0.4);
    EXPECT_EQ(animator.StateName(), "Lift");
    RunSeconds(0.3);
    // Lift leaves at exit time 1, the end of its 0.5 seconds. Had the trigger survived, Idle would
    // have gone straight back to Lift.
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_THAT(Shared<Journal>(), ElementsAre("enter 1", "exit"));
}

TEST_F(AnimationTest, EachAnimatorHasItsOwnModulesWhichSurviveARebind) {
    Animator& first = SpawnRig("Animator: {controller: Machine}").Require<Animator>();
    Animator& second = SpawnRig("Animator: {controller: Machine}").Require<Animator>();
    first.SetFloat("HP", -1);
    second.SetFloat("HP", -1);
    // Dead is entered once each, although HP stays below zero and the anyState condition holds in
    // every frame.
    RunFrames(3);
    first.Rebind();
    // Idle would not last through this frame if the rebind had kept HP at -1.
    RunFrames();
    EXPECT_EQ(first.StateName(), "Idle");
    first.Play("Dead");
    // Two first entries show separate modules; "enter 2" shows that the first animator's module
    // outlived the rebind. The rebind itself writes no exit.
    EXPECT_THAT(Shared<Journal>(), ElementsAre("enter 1", "enter 1", "enter 2"));
}

TEST_F(AnimationTest, MistakesAreNamed) {
    // Lamp is a registered type in the last case, but a component and not a state module, so it
    // must be refused there.
    const std::pair<std::string, std::string> cases[] = {
        {"{type: AnimationClip, length: 1, tracks: {Arm: {spin: 1}}}", "spin"},
        {"{type: AnimationClip, length: 1, tracks: {Arm: {Lamp.glow: 1}}}", "Lamp.glow"},
        {"{type: AnimatorController, states: {A: {transitions: [{to: Nowhere}]}}}", "Nowhere"},
        {"{type: AnimatorController, states: {A: {transitions: [{to: A, when: Mana > 1}]}}}", "Mana"},
        {"{type: AnimatorController, states: {A: {modules: {Lamp: {}}}}}", "Lamp"},
    };
    for (const auto& [yaml, word] : cases) EXPECT_THAT(MistakeIn(yaml), HasSubstr(word));
}

}  // namespace
}  // namespace pellowin

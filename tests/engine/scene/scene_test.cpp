/*
 * Pins down the order of component hooks, the moment objects die, the clock, parenting and the
 * life of routines. Probes append each hook they receive to one diary string, and a test compares
 * that string after running frames. Destroying an object only dooms it: it goes at the end of the
 * frame, so most tests run one before they look. Exceptions from hooks and routines are collected
 * as errors and taken by the test.
 */
#include "support/scene_test.h"

namespace pellowin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down its hooks, and does in them what the test asks.
class Probe final : public Component {
public:
    explicit Probe(std::string& diary) : diary(diary) {}

    // Actions by hook name, such as "update". A hook without an entry is merely written down.
    std::map<std::string, std::function<void()>> on;

private:
    void Note(const std::string& hook) {
        // The entry is written before the action runs, so an action that clears the diary removes
        // its own hook's entry too.
        diary += GetObject().Name() + '.' + hook + ' ';
        if (on.contains(hook)) on[hook]();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnFrameEnd() override { Note("end"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::string& diary;
};

class SceneRules : public SceneTest {
protected:
    // The scene has to go while the diary still exists, since probes write to it as they are
    // destroyed. Left to the base class, that would happen after this class's members are gone.
    ~SceneRules() override { scene.reset(); }

    Probe& MakeProbe(std::string name, Object* parent = nullptr) {
        return scene->Create(std::move(name), parent).Add<Probe>(diary);
    }
    // Empties the diary as well, so the next check sees only newer hooks.
    std::string TakeDiary() { return std::exchange(diary, {}); }

    std::string diary;
};

TEST_F(SceneRules, HooksRunInOrderAndInactiveObjectsWait) {
    Object& parent = scene->Create("a");
    parent.SetActive(false);
    parent.Add<Probe>(diary);
    MakeProbe("b", &parent);
    RunFrames();
    EXPECT_EQ(TakeDiary(), "");

    parent.SetActive(true);
    // Parent and child are both created before either is enabled.
    EXPECT_EQ(TakeDiary(), "a.create b.create a.enable b.enable ");
    parent.Destroy();
    // The second call must not repeat any hook. The doomed objects still live through one full
    // frame, from start to end, and the second frame adds nothing.
    parent.Destroy();
    RunFrames(2);
    EXPECT_EQ(TakeDiary(),
              "a.start b.start a.fixed b.fixed a.update b.update a.end b.end a.disable b.disable a.destroy b.destroy ");
}

TEST_F(SceneRules, APassSurvivesDestroyingDisablingCreatingAndThrowing) {
    Probe& first = MakeProbe("a");
    const Ref<Probe> second = &MakeProbe("b");
    MakeProbe("c");
    first.on["update"] = [&] {
        // Drops everything up to and including a's own update, so the expected text begins with
        // what the action causes.
        diary.clear();
        second->SetEnabled(false);
        second->GetObject().Destroy();
        MakeProbe("d");
        throw std::runtime_error("boom");
    };
    RunFrames();
    // b is disabled before its turn and gets no update or end, but is destroyed only after the
    // pass. d arrives during the updates, so it is started and ended in this frame without an
    // update. The exception stops neither c nor a's own end.
    EXPECT_EQ(TakeDiary(), "b.disable d.create d.enable c.update d.start a.end c.end d.end b.destroy ");
    EXPECT_THAT(TakeErrors(), ElementsAre("boom (on a)"));
    EXPECT_FALSE(second);
}

TEST_F(SceneRules, WhatADestroyHookDoomsGoesInTheSameFrameAndSearchesSkipIt) {
    Probe& first = MakeProbe("a");
    const Ref<Object> other = &MakeProbe("b").GetObject();
    first.on["destroy"] = [&] { other->Destroy(); };
    first.GetObject().Destroy();
    // a is doomed but still exists here, so a search that did not skip it would return a's probe.
    EXPECT_EQ(scene->Root().GetInChildren<Probe>(), other->Get<Probe>());
    RunFrames();
    EXPECT_FALSE(other);
    // The one object left is the root.
    EXPECT_EQ(scene->ObjectCount(), 1u);
}

TEST_F(SceneRules, NothingIsCreatedAtShutdown) {
    // Had the creation succeeded, the diary would also hold the late object's create and enable.
    MakeProbe("a").on["destroy"] = [&] { Scene::Current().Create("late").Add<Probe>(diary); };
    TakeDiary();
    scene.reset();
    EXPECT_EQ(diary, "a.disable a.destroy ");
}

TEST_F(SceneRules, TimeScaleZeroStopsStepsNotFramesAndCatchUpIsBounded) {
    int steps = 0;
    int frames = 0;
    Probe& probe = MakeProbe("a");
    // Within a fixed step the clock shows that step's own time, 0.02 for the first and 0.04 for
    // the second.
    probe.on["fixed"] = [&] { EXPECT_DOUBLE_EQ(Time::Now(), ++steps * 0.02); };
    probe.on["update"] = [&] { ++frames; };

    // Thirty seconds would need 1500 steps of 0.02, but one frame makes up for five at most.
    scene->RunFrame(30);
    EXPECT_EQ(steps, 5);
    Time::SetScale(0);
    RunFrames(3);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(frames, 4);
}

TEST_F(SceneRules, ReparentingKeepsTheWorldPoseAndChildrenFollow) {
    Object& parent = scene->Create("parent");
    parent.SetLocalPosition({10, 0});
    parent.SetLocalAngle(90);
    parent.SetLocalScale(Vec3::Uniform(2));
    Object& child = scene->Create("child");
    child.SetPosition({10, 4});

    child.SetParent(&parent);
    // The child lies (0, 4) from its parent. Turned back by 90 degrees that is (4, 0), and divided
    // by the scale of 2 it is (2, 0). Once the parent's angle is 0, the same local position gives
    // 10 + 2 * 2 = 14.
    EXPECT_LT(Distance(child.LocalPosition(), {2, 0}), 1e-5);
    EXPECT_NEAR(child.Angle(), 0, 1e-4);
    EXPECT_EQ(child.WorldScale(), Vec3::Uniform(1));
    parent.SetLocalAngle(0);
    EXPECT_LT(Distance(child.Position(), {14, 0}), 1e-5);
    // Making an object the child of its own child would close a loop, so it is refused.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

// Has no end of its own, so whatever stops it must do so before the counter goes out of scope.
Routine Count(int* counter) {
    for (;;) {
        ++*counter;
        co_await NextFrame();
    }
}

TEST_F(SceneRules, ARoutineStartsAtOnceAndEndsWithItsOwner) {
    // Switching off and on again must end the routine for good. Destroying the object, removing
    // the component and stopping the handle are the other ways.
    const std::vector<std::function<void(Probe&, RoutineHandle)>> endings{
        [](Probe& probe, RoutineHandle) { probe.GetObject().SetActive(false), probe.GetObject().SetActive(true); },
        [](Probe& probe, RoutineHandle) { probe.GetObject().Destroy(); },
        [](Probe& probe, RoutineHandle) { probe.Remove(); }, [](Probe&, RoutineHandle handle) { handle.Stop(); }};
    for (const auto& end : endings) {
        int counter = 0;
        Probe& probe = MakeProbe("a");
        const RoutineHandle handle = probe.StartRoutine(Count(&counter));
        EXPECT_EQ(counter, 1);
        end(probe, handle);
        RunFrames();
        // Read after one frame, because a destroyed owner lives until the end of it and its
        // routine may count once more.
        const int afterThatFrame = counter;
        RunFrames(3);
        EXPECT_EQ(counter, afterThatFrame);
        EXPECT_FALSE(handle.IsRunning());
    }
}

Routine FailLater() {
    // Real seconds pass even at a time scale of zero, unlike the scaled ones of the routine that
    // awaits this one.
    co_await WaitRealSeconds(0.1f);
    throw std::runtime_error("inner");
}

Routine WaitThenFail(std::string* diary) {
    co_await WaitSeconds(0.1f);
    *diary += "waited";
    co_await FailLater();
    *diary += "unreachable";
}

TEST_F(SceneRules, RoutinesWaitInTheRightTimeAndPassFailuresOutward) {
    const RoutineHandle handle = StartRoutine(Owner::Forever(), WaitThenFail(&diary));
    // Four frames fall just short of 0.1 seconds, and the ten at scale zero add nothing. The next
    // frame at normal scale completes the wait.
    RunFrames(4);
    Time::SetScale(0);
    RunFrames(10);
    EXPECT_EQ(diary, "");
    Time::SetScale(1);
    RunFrames();
    EXPECT_EQ(diary, "waited");

    Time::SetScale(0);
    RunFrames(5);
    // The inner exception passes through the co_await and ends the outer routine too, so its last
    // line is not reached and one error is reported.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("inner")));
    EXPECT_EQ(diary, "waited");
    EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
}  // namespace pellowin

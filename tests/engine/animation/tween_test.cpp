/*
 * Runs tweens on one float and on scene objects, and checks values at chosen moments. Linear
 * builds the usual tween, which moves the fixture's value and belongs to its host object, so
 * killing or destroying the host reaches it. Linear easing keeps the expected numbers simple to
 * work out.
 */
#include "engine/animation/tween.h"
#include "support/scene_test.h"

namespace pellowin {
namespace {

class TweenTest : public SceneTest {
protected:
    Tween Linear(float end, Seconds duration) { return Tweens::To(&host, value, end, duration).SetEase(Ease::Linear); }

    Object& host = scene->Create("Host");
    float value = 0;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const EnumEntry& entry : EnumEntries<Ease>()) {
        const auto at = [&](int i) { return Eased(static_cast<Ease>(entry.value), static_cast<float>(i) / 1000); };
        // Neighbouring samples lie a thousandth apart, so a step of more than 0.05 means a jump in
        // the curve.
        for (int i = 0; i < 1000; ++i) ASSERT_NEAR(at(i), at(i + 1), 0.05f) << entry.name << " at " << i;
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

TEST_F(TweenTest, TakesItsStartAfterTheDelayAndYoyos) {
    int completions = 0;
    const Tween tween = Linear(10, 1).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completions; });
    RunSeconds(0.4);
    // Changed during the delay: the tween must start from 2, not from the 0 it saw when it was
    // built.
    value = 2;
    RunSeconds(1.6);
    // Two seconds in, 1.5 have run since the delay: one leg up to 10 and half the way back to 2,
    // which is 6.
    EXPECT_NEAR(value, 6, 1e-3);
    RunSeconds(0.6);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ASequenceOrdersItsPartsAndRepeatsItsCallbacks) {
    std::vector<float> seen;
    Tweens::Sequence(&host)
        .Append(Linear(4, 0.2f))
        .Join(Tweens::ScaleTo(host, {2, 2, 2}, 0.4f))
        .AppendCallback([&] { seen.push_back(value + host.LocalScale().x); })
        .AppendInterval(0.2f)
        .Append(Linear(1, 0.4f))
        .SetLoops(2);
    RunSeconds(0.8);
    // The last part runs from 0.6 to 1 second, so at 0.8 it is halfway from 4 to 1.
    EXPECT_NEAR(value, 2.5, 1e-3);
    RunSeconds(0.3);
    // The second round is 0.1 seconds old and halfway from 0 to 4. Starting from the 1 left by the
    // first round would give 2.5.
    EXPECT_NEAR(value, 2, 1e-3);
    RunSeconds(1);
    EXPECT_THAT(seen, testing::ElementsAre(6, 6));
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, OnlyRealTimeRunsDuringAPause) {
    Time::SetScale(0);
    Linear(1, 0.1f);
    Tweens::LocalMoveTo(host, {3, 0}, 0.1f).SetRealTime();
    RunSeconds(0.2);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(host.LocalPosition().x, 3);
}

TEST_F(TweenTest, KillAndCompleteFindAnOwnersPartsInsideSequences) {
    Object& other = scene->Create("Other");
    bool hasEnded = false;
    // The sequence itself belongs to nobody who dies; its parts belong to host and other, and are
    // found there by Kill and Complete.
    Tweens::Sequence(Owner::Forever()).Append(Linear(10, 1)).Join(Tweens::ScaleTo(other, {5, 5, 5}, 1)).OnComplete([&] {
        hasEnded = true;
    });
    RunSeconds(0.5);
    Tweens::Kill(&host);
    Tweens::Complete(&other);
    EXPECT_EQ(other.LocalScale().x, 5);
    RunSeconds(0.6);
    // The killed part stays where it was at half time, while the sequence still runs to its end
    // and reports completion.
    EXPECT_NEAR(value, 5, 1e-3);
    EXPECT_TRUE(hasEnded);
}

TEST_F(TweenTest, OutlivingItsOwnerItEndsSilentlyAndReleasesAWaitingRoutine) {
    // Captures nothing and takes its values as parameters, which are copied into the coroutine's
    // frame and so last while it is suspended.
    const auto await = [](Tween tween, bool* isDone) -> Routine {
        co_await tween;
        *isDone = true;
    };
    bool isDone = false;
    StartRoutine(Owner::Forever(), await(Tweens::MoveTo(host, {1, 1}, 1).OnComplete([] { FAIL(); }), &isDone));
    RunFrames(2);
    EXPECT_FALSE(isDone);
    host.Destroy();
    RunSeconds(1.2);
    EXPECT_TRUE(isDone);
}

TEST_F(TweenTest, PunchAndShakeEndWhereTheyBegan) {
    Tweens::PunchScale(host, {1, 1}, 0.5f);
    Tweens::ShakeRotation(host, 0.5f, {.strength = {0, 0, 20}});
    RunSeconds(0.1);
    EXPECT_NEAR(host.LocalScale().x, 2, 1e-3);
    // The direction of a shake is left open, so only its size is compared.
    EXPECT_NEAR(std::abs(host.LocalAngle()), 20, 1e-2);
    RunSeconds(0.5);
    EXPECT_EQ(host.LocalScale(), Vec3::Uniform(1));
    EXPECT_EQ(host.LocalAngle(), 0);
}

}  // namespace
}  // namespace pellowin

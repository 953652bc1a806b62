/*
 * Plays real clips through the audio output and checks both the state of the sources and the peaks
 * of the mixed sound. Hum spawns a source together with its own mixer, in which the Fx group lies
 * below All, and starts it. The tests then pause, mix, crowd or destroy what plays, and measure
 * again with PeakOver, which also lets time pass.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "support/audio_test.h"

namespace pellowin {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class AudioSourceTest : public AudioTest {
protected:
    /// An even hum, two seconds long.
    AudioSource& Hum(const std::string& settings = "") {
        // The dot makes the source use the mixer on its own object. Empty settings leave a
        // trailing comma, which YAML allows.
        const Object& object = Spawn(
            "AudioMixer: {groups: [{name: All, parameter: AllVolume}, {name: Fx, parent: All, parameter: FxVolume}]}\n"
            "AudioSource: {clip: weapons/laser-loop, mixer: ., group: Fx, " +
            settings + "}");
        AudioSource& source = object.Require<AudioSource>();
        source.Play();
        return source;
    }
};

TEST_F(AudioSourceTest, PlaysForItsLengthInRealTimeWithOrWithoutAnOutput) {
    for (const AudioMode mode : {AudioMode::Loopback, AudioMode::Silent}) {
        StartAudio(mode);
        // Stopping game time shows that playback follows real time.
        Time::SetScale(0);
        const AudioSource& fast = Hum("pitch: 2");
        const AudioSource& looping = Hum("pitch: 2, loop: true");

        // Double pitch halves the two seconds to one: the source still plays at 0.96 and has ended
        // at 1.04, while the loop goes on.
        RunSeconds(0.96);
        EXPECT_TRUE(fast.IsPlaying());
        RunSeconds(0.08);
        EXPECT_FALSE(fast.IsPlaying());
        EXPECT_TRUE(looping.IsPlaying());
    }
}

TEST_F(AudioSourceTest, FallsSilentWithItsObject) {
    AudioSource& source = Hum("loop: true");
    // A second sound from the same source, which must fall silent with the object as the loop
    // does.
    source.PlayOneShot(AudioClip("ambience/wind"));
    RunSeconds(2);
    EXPECT_GT(PeakOver(0.2), 0.05f);

    source.GetObject().Destroy();

    EXPECT_LT(PeakOver(0.2), kSilent);
}

TEST_F(AudioSourceTest, GroupVolumesMultiplyAndReachWhatIsPlaying) {
    AudioMixer& mixer = Hum("loop: true").GetObject().Require<AudioMixer>();
    // Two seconds cover the whole loop, so both measurements meet the same highest sample wherever
    // playback stands.
    const float full = PeakOver(2);

    mixer.SetFloat("AllVolume", AudioMixer::ToDecibels(0.5f));
    mixer.SetFloat("FxVolume", AudioMixer::ToDecibels(0.5f));
    // Half of a half: the parent's volume multiplies the child's, and the change reaches a sound
    // already playing.
    EXPECT_NEAR(PeakOver(2) / full, 0.25f, 0.01f);

    // Zero must give exact silence, not just a very low level.
    mixer.SetFloat("FxVolume", AudioMixer::ToDecibels(0));
    EXPECT_EQ(PeakOver(0.2), 0);
}

TEST_F(AudioSourceTest, StaysHeldUntilBothKindsOfPauseAreLifted) {
    const AudioSource& source = Hum();
    Audio().SetPaused(true);
    Audio().SetSuspended(true);
    Audio().SetPaused(false);
    // Three seconds outlast the clip, yet the source still counts as playing, because its time
    // stands still too. Lifting one pause leaves the other in force.
    EXPECT_LT(PeakOver(3), kSilent);
    EXPECT_TRUE(source.IsPlaying());

    Audio().SetSuspended(false);
    EXPECT_GT(PeakOver(0.2), 0.05f);
}

TEST_F(AudioSourceTest, OnlyLoopsAndTheLastEffectsStartedInAPauseOutliveIt) {
    Audio().SetPaused(true);
    const AudioSource& stale = Hum();
    const AudioSource& looping = Hum("loop: true");
    // The measurement also ages the first effect by a second, which sets it apart from the one
    // started right before the pause ends.
    EXPECT_LT(PeakOver(1), kSilent);
    const AudioSource& fresh = Hum();

    Audio().SetPaused(false);

    EXPECT_GT(PeakOver(0.2), 0.05f);
    EXPECT_FALSE(stale.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
    EXPECT_TRUE(fresh.IsPlaying());
}

TEST_F(AudioSourceTest, ACrowdCutsOffTheOldestEffectsAndNeverClips) {
    const AudioSource& looping = Hum("loop: true");
    const AudioSource& oldest = Hum();
    RunFrames(2);
    // Twice as many effects as there are channels, so older ones have to give way; the loop is
    // spared.
    for (int i = 0; i < 2 * AudioOutput::kChannels; ++i) Audio().Play(AudioClip("explosions/dynamite-1"), {});
    RunSeconds(1);

    EXPECT_TRUE(looping.IsPlaying());
    // About one second has passed, so the two-second clip cannot have ended by itself.
    EXPECT_FALSE(oldest.IsPlaying());
    // A limiter touches full scale at a crest now and then; clipping stays there.
    const std::vector<float> mix = Audio().TakeRecording();
    EXPECT_NEAR(std::ranges::max(mix), 1, 0.001f);
    EXPECT_LT(std::ranges::count_if(mix, [](float sample) { return std::abs(sample) > 0.999f; }), 100);
}

TEST_F(AudioSourceTest, AMissingClipOrACircleOfGroupsIsADesignersMistake) {
    EXPECT_THAT([&] { Spawn("AudioSource: {clip: weapons/kazoo}"); }, ThrowsMessage<DataError>(HasSubstr("kazoo")));
    // A group must be listed after its parent. A names B before B appears, and no order of a
    // circle could satisfy the rule.
    EXPECT_THAT([&] { Spawn("AudioMixer: {groups: [{name: A, parent: B}, {name: B, parent: A}]}"); },
                ThrowsMessage<DataError>(HasSubstr("after its parent")));
}

}  // namespace
}  // namespace pellowin

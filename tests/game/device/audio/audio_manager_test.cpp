/*
 * Checks the audio manager by what can be heard, by the mixer's music level and by the state of
 * its pooled sources. Tests start either the shipped prefab or a reduced one with two sources,
 * where it is easy to follow which sound takes which source. Volumes come from the setting
 * profile, so a test that needs a certain volume at the start sets it before Start.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/controls/button.h"
#include "game/data/data_types.h"
#include "game/data/profiles/player_profile_manager.h"
#include "game/data/profiles/setting_profile.h"
#include "game/device/audio/audio_manager.h"
#include "support/audio_test.h"

namespace pellowin {
namespace {

constexpr float kAudible = 0.01f;

class AudioManagerTest : public AudioTest {
protected:
    AudioManagerTest() {
        AddDataTypes(Types());
        Types().Add<AudioManager>("AudioManager");
    }

    static SettingProfile& Settings() { return *Shared<PlayerProfileManager>().Get<SettingProfile>(); }

    /// The shipped manager with those fields overridden.
    void Start(const std::string& overrides = "") {
        object = &Spawn("extends: GeneralPrefabs/AudioManager/AudioManager\nAudioManager: {" + overrides + "}");
        audio = &object->Require<AudioManager>();
        audio->Init(Shared<PlayerProfileManager>());
    }

    /// Two pooled sources, a few plain effects and nothing in the background.
    void StartSmall() {
        // The second Saw entry repeats an id with another clip, and the first one is expected to
        // win. Nothing has no clips, which must neither fail nor use up a source.
        Start(R"(sfxPoolSize: 2, musicSounds: [], sfxSounds: [
            {id: Saw, clips: [weapons/saw-loop], volume: 0.8},
            {id: Laser, clips: [weapons/laser-loop], UseCoolDown: true, CoolDown: 0.5},
            {id: Saw, clips: [weapons/flame-loop]},
            {id: Nothing}])");
    }

    AudioSource& Pooled(int index) const {
        return object->FindChild("SFX_Source_" + std::to_string(index))->Require<AudioSource>();
    }
    float MusicLevel() const { return object->Require<AudioMixer>().GainOf("Music"); }

    Object* object = nullptr;
    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, StartsMusicAndAmbienceEachUnderItsOwnSlider) {
    Settings().SetMusicVolume(0);
    Start();
    // Music is at 0, so what is heard is the ambience. It falls silent together with the effects
    // below, which shows that it follows the effects slider.
    EXPECT_GT(PeakOver(0.5), kAudible);

    audio->SetSFXVolume(0);
    audio->PlaySFX("Explosion-Checkpoint");
    EXPECT_LT(PeakOver(0.5), kSilent);
    EXPECT_EQ(Settings().SFXVolume(), 0);

    audio->SetMusicVolume(1);
    EXPECT_GT(PeakOver(0.5), kAudible);
    audio->SetMasterVolume(0);
    EXPECT_LT(PeakOver(0.5), kSilent);
}

TEST_F(AudioManagerTest, DucksTheMusicWithoutTouchingTheSetting) {
    Settings().SetMusicVolume(0.8f);
    Start();

    audio->GameStartedState();
    // Ducking changes only the mixer's level; the stored setting stays at 0.8, and so the level
    // can return to it.
    EXPECT_NEAR(MusicLevel(), 0.4f, 1e-4f);
    EXPECT_EQ(Settings().MusicVolume(), 0.8f);
    audio->OnPopupShow();
    audio->OnPopupClosed();
    EXPECT_NEAR(MusicLevel(), 0.4f, 1e-4f) << "the run goes on";
    audio->PlaySFX("Coin");
    audio->GameEndedState();
    EXPECT_NEAR(MusicLevel(), 0.8f, 1e-4f);
    EXPECT_FALSE(Pooled(0).IsPlaying());

    audio->OnPopupShow();
    EXPECT_NEAR(MusicLevel(), 0.1f, 1e-4f);
    audio->OnPopupClosed();
    EXPECT_NEAR(MusicLevel(), 0.8f, 1e-4f);

    audio->SetMusicVolume(0.05f);
    audio->OnPopupShow();
    // The popup level of 0.1 is an upper limit, not a factor: a setting that is already lower,
    // such as 0.05, is left alone.
    EXPECT_NEAR(MusicLevel(), 0.05f, 1e-4f);
}

TEST_F(AudioManagerTest, APlayingTuneDoesNotRestart) {
    Start("musicSounds: [{id: BackgroundMusic, clips: [weapons/saw-loop]}]");
    RunSeconds(1.5);
    audio->PlayMusic("BackgroundMusic");
    RunSeconds(0.6);
    // Had the second call started the clip over, it would be only 0.6 seconds in and still
    // playing; without a restart it has run for 2.1 seconds and ended.
    EXPECT_FALSE(object->Require<AudioSource>().IsPlaying());
}

TEST_F(AudioManagerTest, ABusyPoolIsTakenOverInTurnAndCooldownsHold) {
    StartSmall();
    const AudioClip saw("weapons/saw-loop"), laser("weapons/laser-loop");
    RunSeconds(0.6);
    // The two Saws fill sources 0 and 1, and the two ids without a clip use none. The first Laser
    // takes over source 0. The second falls within the cooldown of 0.5 seconds; otherwise it would
    // have replaced the Saw on source 1.
    for (const char* id : {"Saw", "Saw", "Unknown", "Nothing", "Laser", "Laser"}) audio->PlaySFX(id);
    EXPECT_EQ(Pooled(0).Clip(), laser);
    EXPECT_EQ(Pooled(1).Clip(), saw);

    audio->StopSFX("Saw");
    EXPECT_TRUE(Pooled(0).IsPlaying());
    EXPECT_FALSE(Pooled(1).IsPlaying());

    audio->PlaySFX("Saw");
    // Longer than the cooldown, so Laser may play again.
    RunSeconds(0.6);
    audio->PlaySFX("Laser");
    EXPECT_EQ(Pooled(1).Clip(), laser);
}

TEST_F(AudioManagerTest, AFadeEndsItsOwnSoundButNotTheNextOnTheSameSource) {
    StartSmall();
    audio->PlaySFX("Saw");
    audio->PlaySFX("Saw");
    audio->StopSFXSmooth("Saw", 1);
    RunSeconds(0.5);
    // Halfway through a fade of one second, 0.8 has dropped to 0.4.
    EXPECT_NEAR(Pooled(1).Volume(), 0.4f, 0.03f);

    // Both sources are busy, so this takes over source 0 in the middle of its fade. When the
    // fade's second is over, it must stop only source 1 and give that source its volume of 0.8
    // back for the next sound.
    audio->PlaySFX("Saw");
    RunSeconds(0.6);
    EXPECT_TRUE(Pooled(0).IsPlaying());
    EXPECT_FALSE(Pooled(1).IsPlaying());
    EXPECT_EQ(Pooled(1).Volume(), 0.8f);
}

TEST_F(AudioManagerTest, ALoopOutlastsTheRunsEndUntilItIsStopped) {
    StartSmall();
    const Ref<AudioSource> loop = &audio->CreateLoopingSource();
    audio->PlayLoop(loop.Get(), "Saw");
    // The end of a run stops pooled effects, but a looping source belongs to whoever created it
    // and plays until StopLoop.
    audio->GameEndedState();
    RunSeconds(2.5);
    EXPECT_GT(PeakOver(0.2), kAudible);

    audio->StopLoop(loop.Get());
    EXPECT_LT(PeakOver(0.2), kSilent);
    EXPECT_FALSE(loop);
    // StopLoop has destroyed the source and emptied the reference, and a second call has to be
    // accepted.
    audio->StopLoop(loop.Get());
}

TEST_F(AudioManagerTest, AVariantNeverComesTwiceInARow) {
    Sound sound{.clips = {AudioClip("enemies/hit-1"), AudioClip("enemies/hit-2")}};
    Rng rng;
    const AudioClip* last = nullptr;
    for (int i = 0; i < 20; ++i) {
        const AudioClip* clip = sound.GetRandomClip(rng);
        // The exchange compares with the previous clip and remembers the new one in a single step.
        // The first round compares with null, so it also proves that a clip was found.
        EXPECT_NE(clip, std::exchange(last, clip));
    }
}

TEST_F(AudioManagerTest, ATapClicksUnlessItsHandlerMakesASound) {
    Start();
    Button& button = scene->Create("Button").Add<Button>();
    button.Click();
    RunFrames();
    EXPECT_TRUE(Pooled(0).IsPlaying());

    audio->StopAllSFX();
    button.onClick.Add(&button, [this] { audio->PlaySFX("CloseButton"); });
    button.Click();
    RunFrames();
    // The handler's sound takes source 0. A default click on top of it would have taken source 1.
    EXPECT_TRUE(Pooled(0).IsPlaying());
    EXPECT_FALSE(Pooled(1).IsPlaying());
}

}  // namespace
}  // namespace pellowin

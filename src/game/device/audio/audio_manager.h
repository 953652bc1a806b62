#pragma once

#include "engine/scene/component.h"
#include "game/contracts/i_audio_manager.h"
#include "game/device/audio/sound.h"

namespace pellowin {

class AudioMixer;
class IPlayerProfileManager;
class SettingProfile;

/// Plays the music, one-shot effects from a fixed pool of sources and looping effects on sources of their own, and
/// keeps the mixer at the player's volumes. A tap on a control that makes no sound of its own gets the plain click.
class AudioManager final : public Component, public IAudioManager {
public:
    void Fields(FieldList& fields) override;
    void Validate() override;

    /// Applies the stored volumes and starts the music and the ambience.
    void Init(IPlayerProfileManager& profileManager);

    void PlayMusic(std::string_view id) override;
    void StopMusic();

    void PlaySFX(std::string_view id) override;
    void StopSFX(std::string_view id) override;
    /// Fades over that much game time.
    void StopSFXSmooth(std::string_view id, Seconds fade);
    /// Leaves the loops and the music alone.
    void StopAllSFX();

    AudioSource& CreateLoopingSource() override;
    void PlayLoop(AudioSource* source, std::string_view id) override;
    void StopLoop(AudioSource* source) override;

    void SetMasterVolume(float value) override;
    void SetMusicVolume(float value) override;
    void SetSFXVolume(float value) override;
    /// Leaves the player's setting as it is.
    void SetTempMusicVolume(float value);

    void GameStartedState() override;
    void GameEndedState() override;
    void OnPopupShow() override;
    void OnPopupClosed() override;

private:
    /// A source of the pool and what it was last used for.
    struct PooledSource {
        bool IsPlaying(std::string_view id) const;

        Ref<AudioSource> source;
        const Sound* sound = nullptr;
        RoutineHandle fade;
    };

    void OnUpdate() override;

    AudioSource& CreateEffectSource(std::string name);
    PooledSource& TakePooledSource();
    void Start(AudioSource& source, const Sound& sound, const AudioClip& clip, bool loop);

    Ref<AudioMixer> audioMixer;
    Ref<AudioSource> musicSource;
    int sfxPoolSize = 10;
    std::vector<Sound> musicSounds;
    std::vector<Sound> sfxSounds;

    std::vector<PooledSource> sfxPool;
    /// The source to cut off next when all are busy.
    int sfxIndex = 0;
    StringMap<Sound*> musicLookup;
    StringMap<Sound*> sfxLookup;
    SettingProfile* settingProfile = nullptr;
    bool isInRun = false;
    /// A control was tapped in this frame, and no effect has answered it yet.
    bool isTapSilent = false;
    /// Apart from the game's generator, so that editing the sound table never changes how a run goes.
    Rng rng;
};

}  // namespace pellowin

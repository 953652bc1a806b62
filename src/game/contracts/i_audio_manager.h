#pragma once

#include <string_view>

namespace pellowin {

class AudioSource;

/// Plays music and sound effects by their ids. An id without a sound plays nothing.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    /// A tune that is playing already does not restart.
    virtual void PlayMusic(std::string_view id) = 0;
    virtual void PlaySFX(std::string_view id) = 0;
    virtual void StopSFX(std::string_view id) = 0;
    /// Like `StopLoop`, it ignores a null source.
    virtual void PlayLoop(AudioSource* source, std::string_view id) = 0;
    /// Also destroys the source.
    virtual void StopLoop(AudioSource* source) = 0;

    /// Each takes a volume from 0 to 1 and writes it into the player's settings, without saving them.
    virtual void SetMasterVolume(float value) = 0;
    virtual void SetMusicVolume(float value) = 0;
    virtual void SetSFXVolume(float value) = 0;

    /// Stops the one-shot effects and brings the music back to the player's level.
    virtual void GameEndedState() = 0;
    /// Lowers the music for a run.
    virtual void GameStartedState() = 0;
    virtual void OnPopupShow() = 0;
    virtual void OnPopupClosed() = 0;

    /// A source for `PlayLoop`, which lives until `StopLoop`.
    virtual AudioSource& CreateLoopingSource() = 0;
};

}  // namespace pellowin

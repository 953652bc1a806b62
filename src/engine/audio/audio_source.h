#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/playback.h"
#include "engine/scene/component.h"

namespace pellowin {

class AudioMixer;

/// Plays a clip into a mixer group, on real time. It falls silent when it is disabled or destroyed.
class AudioSource final : public Component {
public:
    void Fields(FieldList& fields) override;

    const AudioClip& Clip() const { return clip; }
    /// Takes effect at the next `Play`; the other settings do at once.
    void SetClip(const AudioClip& value) { clip = value; }
    float Volume() const { return volume; }
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    void SetOutput(AudioMixer& newMixer, std::string newGroup);

    /// Plays the clip from its start. A source that is not running plays nothing.
    void Play();
    /// Plays another clip once, on top of whatever is playing.
    void PlayOneShot(const AudioClip& oneShot);
    /// Stops the one-shots too.
    void Stop();
    /// True also while a pause holds it.
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    Playback CurrentPlayback(bool loops) const;
    void FollowMixer();
    void AdjustVoices();

    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    Ref<AudioMixer> mixer;
    std::string group;

    VoiceId voice = 0;
    std::vector<VoiceId> oneShots;
};

}  // namespace pellowin

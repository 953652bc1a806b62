#pragma once

#include <array>
#include <future>
#include <utility>

#include "core/maths.h"
#include "core/ref.h"
#include "core/strings.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"

namespace pellowin {

enum class AudioMode {
    Speakers,  ///< Falls back to `Silent` on a machine without a sound device.
    Silent,
    Loopback,  ///< Mixes into a recording, frame by frame.
};

/// Plays clips on a limited number of voices. Reach it as `Shared<AudioSystem>()`; it is silent unless the app has
/// put one of another mode into the scene's store.
///
/// Whether a voice still plays is worked out from the scene's real time, never asked of the device, so the game
/// behaves the same with speakers, without them and on a virtual clock.
class AudioSystem : public Tracked {
public:
    explicit AudioSystem(AudioMode mode = AudioMode::Silent);

    /// With every voice busy, the oldest that does not loop is cut off; when all loop, the answer is 0.
    VoiceId Play(const AudioClip& clip, const Playback& playback);
    /// Like `Stop`, it ignores a stale voice.
    void Adjust(VoiceId id, const Playback& playback);
    void Stop(VoiceId id);
    /// Also true of a voice that is held by a pause.
    bool IsPlaying(VoiceId id) const;

    /// The game's own pause, which holds every voice where it is.
    bool IsPaused() const { return paused; }
    void SetPaused(bool value);
    /// The pause while the app is in the background. Neither kind lifts the other.
    void SetSuspended(bool value);

    /// What a loopback system has mixed since the last call: interleaved stereo at `AudioOutput::kSampleRate`.
    std::vector<float> TakeRecording() { return std::exchange(recording, {}); }

private:
    struct LoadedClip {
        bool IsReady() const;

        Seconds length = 0;
        AudioOutput::BufferId buffer = 0;
        std::future<void> filling;  ///< Of the buffer, when another thread does that.
    };

    /// It plays on the output channel of the same index.
    struct Voice {
        VoiceId id = 0;
        LoadedClip* clip = nullptr;  ///< Null while the voice is free.
        Playback playback;
        Seconds position = 0;
        Seconds waited = 0;
        bool hasBegun = false;  ///< False until the first moment without a pause.
        bool isOnOutput = false;
    };

    bool IsHeld() const { return paused || suspended; }
    int ChannelOf(const Voice& voice) const { return static_cast<int>(&voice - voices.data()); }
    void Update();
    Voice* Find(VoiceId id);
    Voice* ClaimVoice();
    LoadedClip& Load(const AudioClip& clip);
    void Begin(Voice& voice);
    void Advance(Voice& voice, Seconds elapsed);
    void SetHold(bool& reason, bool value);
    void Record(Seconds elapsed);

    AudioMode mode;
    /// Declared before `clips`, so that it outlasts their threads.
    std::unique_ptr<AudioOutput> output;
    StringMap<LoadedClip> clips;
    std::array<Voice, AudioOutput::kChannels> voices;
    VoiceId lastId = 0;
    bool paused = false;
    bool suspended = false;
    std::vector<float> recording;
    double unrecordedFrames = 0;
};

}  // namespace pellowin

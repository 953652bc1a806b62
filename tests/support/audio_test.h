#pragma once

#include "engine/audio/audio_system.h"
#include "engine/audio/audio_types.h"
#include "support/scene_test.h"

namespace pellowin {

/// A scene whose sound is mixed into memory.
class AudioTest : public SceneTest {
protected:
    /// The peak below which nothing can be heard.
    static constexpr float kSilent = 1e-4f;

    AudioTest() { StartAudio(AudioMode::Loopback); }

    void StartAudio(AudioMode mode) {
        StartScene();
        AddAudioTypes(Types());
        scene->Store().Emplace<AudioSystem>(mode);
    }

    static AudioSystem& Audio() { return Shared<AudioSystem>(); }

    /// The peak of the next stretch of sound, once the latest changes of volume have taken hold.
    float PeakOver(double seconds) {
        RunFrames(3);
        Audio().TakeRecording();
        RunSeconds(seconds);
        float peak = 0;
        for (const float sample : Audio().TakeRecording()) peak = std::max(peak, std::abs(sample));
        return peak;
    }
};

}  // namespace pellowin

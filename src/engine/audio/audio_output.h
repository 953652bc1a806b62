#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/playback.h"

namespace pellowin {

struct Pcm;

/// A fixed number of channels, mixed by OpenAL through a limiter. Only one output may exist at a time.
class AudioOutput {
public:
    using BufferId = unsigned;

    static constexpr int kChannels = 32;
    static constexpr int kSampleRate = 44100;

    /// Null when the machine has no sound device.
    static std::unique_ptr<AudioOutput> OpenSpeakers();
    /// An output that mixes only when asked to `Render`.
    static std::unique_ptr<AudioOutput> OpenLoopback();
    ~AudioOutput();

    /// The buffer lasts as long as the output.
    BufferId CreateBuffer();
    /// The one call that may come from another thread.
    static void Fill(BufferId buffer, const Pcm& pcm);

    /// The channel must be stopped.
    void Start(int channel, BufferId buffer, const Playback& playback);
    void Adjust(int channel, const Playback& playback);
    void Pause(int channel);
    /// A channel that had run out before it was paused stays silent.
    void Resume(int channel);
    void Stop(int channel);

    /// Mixes the next stretch of a loopback output as interleaved stereo.
    void Render(std::span<float> samples);

private:
    struct Connection;

    explicit AudioOutput(std::unique_ptr<Connection> connection);

    std::unique_ptr<Connection> connection;
    std::vector<unsigned> sources;
    std::vector<BufferId> buffers;
};

}  // namespace pellowin

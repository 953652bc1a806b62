#include "engine/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <stdexcept>

#include "engine/audio/vorbis_file.h"
#include "platform/muted_standard_error.h"

namespace pellowin {
namespace {

/// The gain of the whole mix. It leaves room for many sounds at once, so that the limiter is only a last resort.
constexpr float kHeadroom = 0.7f;

}  // namespace

/// A device with its context, which is current while it lasts.
struct AudioOutput::Connection {
    /// Null when the device is, or when it refuses the attributes.
    static std::unique_ptr<Connection> Open(ALCdevice* device, std::vector<ALCint> attributes) {
        if (!device) return nullptr;
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        auto connection = std::make_unique<Connection>(device, alcCreateContext(device, attributes.data()));
        if (!connection->context || !alcMakeContextCurrent(connection->context)) return nullptr;
        return connection;
    }

    ~Connection() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context;
};

std::unique_ptr<AudioOutput> AudioOutput::OpenSpeakers() {
    // Without a sound card, ALSA and OpenAL print a screenful.
    const MutedStandardError muted;
    auto connection = Connection::Open(alcOpenDevice(nullptr), {});
    return std::unique_ptr<AudioOutput>(connection ? new AudioOutput(std::move(connection)) : nullptr);
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback() {
    auto connection = Connection::Open(
        alcLoopbackOpenDeviceSOFT(nullptr),
        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate});
    if (!connection) throw std::runtime_error("OpenAL has no loopback device.");
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(connection)));
}

AudioOutput::AudioOutput(std::unique_ptr<Connection> connection)
    : connection(std::move(connection)), sources(kChannels) {
    alListenerf(AL_GAIN, kHeadroom);
    alGenSources(kChannels, sources.data());
    // Stereo clips go to the speakers as they were mixed, not through OpenAL's panning.
    for (const ALuint source : sources) alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

AudioOutput::~AudioOutput() {
    alDeleteSources(kChannels, sources.data());
    alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
}

AudioOutput::BufferId AudioOutput::CreateBuffer() {
    BufferId& buffer = buffers.emplace_back();
    alGenBuffers(1, &buffer);
    return buffer;
}

void AudioOutput::Fill(BufferId buffer, const Pcm& pcm) {
    alBufferData(buffer, pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.samples.data(),
                 static_cast<ALsizei>(std::span(pcm.samples).size_bytes()), pcm.sampleRate);
}

void AudioOutput::Start(int channel, BufferId buffer, const Playback& playback) {
    alSourcei(sources[channel], AL_BUFFER, static_cast<ALint>(buffer));
    Adjust(channel, playback);
    alSourcePlay(sources[channel]);
}

void AudioOutput::Adjust(int channel, const Playback& playback) {
    alSourcef(sources[channel], AL_GAIN, playback.gain);
    alSourcef(sources[channel], AL_PITCH, playback.pitch);
    alSourcei(sources[channel], AL_LOOPING, playback.loop);
}

void AudioOutput::Resume(int channel) {
    ALint state = AL_STOPPED;
    alGetSourcei(sources[channel], AL_SOURCE_STATE, &state);
    if (state == AL_PAUSED) alSourcePlay(sources[channel]);
}

void AudioOutput::Pause(int channel) {
    alSourcePause(sources[channel]);
}

void AudioOutput::Stop(int channel) {
    alSourceStop(sources[channel]);
}

void AudioOutput::Render(std::span<float> samples) {
    alcRenderSamplesSOFT(connection->device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

}  // namespace pellowin

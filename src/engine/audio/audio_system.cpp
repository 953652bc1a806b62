/*
 * Keeps a fixed table of voices and works out from real time when each one ends. Play loads the
 * clip, claims a slot and returns an id, which later calls look up and ignore once the voice has
 * ended. Update runs in the scene's input phase and moves the voices forward, or during a hold
 * counts how long new ones have waited. The output may be null, and voices then start, advance and
 * end on the same schedule.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <tuple>

#include "core/log.h"
#include "engine/audio/vorbis_file.h"
#include "engine/scene/scene.h"

namespace pellowin {
namespace {

/// A longer clip is decoded on another thread, and is heard a moment late the first time.
constexpr Seconds kLongestDecodedAtOnce = 5;
/// An effect started during a pause is dropped after this long. The click that ends a pause is heard, but everything
/// before it does not burst out at once.
constexpr Seconds kLongestWait = 0.25f;
// Above zero, so that a voice that does not loop still advances and in the end frees itself.
constexpr float kLowestPitch = 0.01f;
constexpr float kHighestPitch = 8;

Playback Playable(const Playback& playback) {
    return {Clamp01(playback.gain), Clamp(playback.pitch, kLowestPitch, kHighestPitch), playback.loop};
}

}  // namespace

AudioSystem::AudioSystem(AudioMode mode) : mode(mode) {
    if (mode == AudioMode::Loopback) output = AudioOutput::OpenLoopback();
    if (mode == AudioMode::Speakers) {
        output = AudioOutput::OpenSpeakers();
        if (!output) Log::Warning("No sound device was found; the game runs silent.");
    }
    Scene::Current().AddSystem(Phase::Input, this, [this] { Update(); });
}

VoiceId AudioSystem::Play(const AudioClip& clip, const Playback& playback) {
    if (!clip) return 0;
    // Loading comes before a voice is claimed, so a file that cannot be read throws without
    // cutting anything off.
    LoadedClip& loaded = Load(clip);
    Voice* voice = ClaimVoice();
    if (!voice) return 0;
    // The channel may still sound from its last voice, and the new one may not start at once.
    if (output) output->Stop(ChannelOf(*voice));
    *voice = {.id = ++lastId, .clip = &loaded, .playback = Playable(playback)};
    if (!IsHeld()) Begin(*voice);
    return voice->id;
}

void AudioSystem::Adjust(VoiceId id, const Playback& playback) {
    Voice* voice = Find(id);
    if (!voice) return;
    voice->playback = Playable(playback);
    if (voice->isOnOutput) output->Adjust(ChannelOf(*voice), voice->playback);
}

void AudioSystem::Stop(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice) return;
    // The output glides to a new gain, whereas stopping a channel in mid-wave clicks.
    Adjust(id, {.gain = 0, .pitch = voice->playback.pitch});
    voice->clip = nullptr;
}

bool AudioSystem::IsPlaying(VoiceId id) const {
    return std::ranges::any_of(voices, [id](const Voice& voice) { return voice.clip && voice.id == id; });
}

void AudioSystem::SetPaused(bool value) {
    SetHold(paused, value);
}

void AudioSystem::SetSuspended(bool value) {
    SetHold(suspended, value);
}

void AudioSystem::Update() {
    const Seconds elapsed = Time::RealDelta();
    if (mode == AudioMode::Loopback) Record(elapsed);
    for (Voice& voice : voices) {
        if (!voice.clip) continue;
        if (!IsHeld()) {
            Advance(voice, elapsed);
        } else if (!voice.hasBegun && !voice.playback.loop) {
            // With frames of 0.1 seconds the wait reaches 0.3 on the third, and the voice is
            // dropped.
            voice.waited += elapsed;
            if (voice.waited > kLongestWait) voice.clip = nullptr;
        }
    }
}

AudioSystem::Voice* AudioSystem::Find(VoiceId id) {
    const auto voice = std::ranges::find(voices, id, &Voice::id);
    // A freed slot keeps its old id, so the clip is what tells a live voice from a stale one.
    return voice != voices.end() && voice->clip ? &*voice : nullptr;
}

AudioSystem::Voice* AudioSystem::ClaimVoice() {
    // Among free voices too the oldest goes first, as the device may still be finishing the others' tails.
    const auto isLooping = [](const Voice& voice) { return voice.clip && voice.playback.loop; };
    // The smallest tuple gives up its slot: free voices come first, then busy ones that do not
    // loop, then looping ones. A free voice with id 9 is taken before a busy one with id 3.
    const auto worth = [&](const Voice& voice) {
        return std::tuple(isLooping(voice), voice.clip != nullptr, voice.id);
    };
    Voice& least = *std::ranges::min_element(voices, {}, worth);
    return isLooping(least) ? nullptr : &least;
}

AudioSystem::LoadedClip& AudioSystem::Load(const AudioClip& clip) {
    if (const auto known = clips.find(clip.File()); known != clips.end()) return known->second;

    VorbisFile file(clip.File());
    LoadedClip loaded{.length = file.Length()};
    if (output) {
        loaded.buffer = output->CreateBuffer();
        auto fill = [buffer = loaded.buffer, file = std::move(file)]() mutable {
            AudioOutput::Fill(buffer, file.Decode());
        };
        // Loopback decodes on the spot, so a recording does not depend on how fast another thread
        // is.
        if (mode == AudioMode::Speakers && loaded.length > kLongestDecodedAtOnce) {
            loaded.filling = std::async(std::launch::async, std::move(fill));
        } else {
            fill();
        }
    }
    return clips[clip.File()] = std::move(loaded);
}

bool AudioSystem::LoadedClip::IsReady() const {
    return !filling.valid() || filling.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void AudioSystem::Begin(Voice& voice) {
    // Set even if nothing can sound yet, so the voice's time runs regardless; Advance calls this
    // again until the clip is on the output.
    voice.hasBegun = true;
    if (!output || !voice.clip->IsReady()) return;
    output->Start(ChannelOf(voice), voice.clip->buffer, voice.playback);
    voice.isOnOutput = true;
}

void AudioSystem::Advance(Voice& voice, Seconds elapsed) {
    if (!voice.isOnOutput) Begin(voice);
    // At pitch 2 a clip of 3 seconds ends after 1.5 seconds of real time.
    voice.position += elapsed * voice.playback.pitch;
    if (voice.playback.loop) {
        voice.position = Repeat(voice.position, voice.clip->length);
    } else if (voice.position >= voice.clip->length) {
        voice.clip = nullptr;
    }
}

void AudioSystem::SetHold(bool& reason, bool value) {
    const bool wasHeld = IsHeld();
    reason = value;
    // Lifting the pause while the app is suspended stops here, as the other reason still holds the
    // voices.
    if (IsHeld() == wasHeld) return;
    for (Voice& voice : voices) {
        if (!voice.clip) continue;
        if (!voice.isOnOutput) {
            if (wasHeld) Begin(voice);
        } else if (wasHeld) {
            output->Resume(ChannelOf(voice));
        } else {
            output->Pause(ChannelOf(voice));
        }
    }
}

void AudioSystem::Record(Seconds elapsed) {
    unrecordedFrames += double{elapsed} * AudioOutput::kSampleRate;
    const auto frames = static_cast<std::size_t>(unrecordedFrames);
    if (frames == 0) return;
    // The fraction carries over: of 735.5 frames due, 735 are rendered now and 0.5 waits for the
    // next update.
    unrecordedFrames -= static_cast<double>(frames);
    recording.resize(recording.size() + 2 * frames);
    output->Render(std::span(recording).last(2 * frames));
}

}  // namespace pellowin

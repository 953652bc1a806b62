/*
 * Plays clips for one object through the shared AudioSystem and keeps their loudness in step with
 * a mixer. The source holds one main voice, which Play replaces, and a list of one-shots that may
 * overlap. Setters and the mixer's OnChanged signal both end in AdjustVoices, which computes the
 * playback anew for all of these voices.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/scene.h"

namespace pellowin {
namespace {

bool IsAlive(VoiceId voice) {
    return Shared<AudioSystem>().IsPlaying(voice);
}

}  // namespace

void AudioSource::Fields(FieldList& fields) {
    fields.Add("clip", clip);
    fields.Add("volume", volume);
    fields.Add("pitch", pitch);
    fields.Add("loop", loop);
    fields.Add("mixer", mixer);
    fields.Add("group", group);
}

void AudioSource::SetVolume(float value) {
    volume = value;
    AdjustVoices();
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    AdjustVoices();
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    AdjustVoices();
}

void AudioSource::SetOutput(AudioMixer& newMixer, std::string newGroup) {
    mixer = &newMixer;
    group = std::move(newGroup);
    // The mixer and group are both set by now, as AdjustVoices looks the group up in the mixer and
    // an unknown name throws.
    FollowMixer();
    AdjustVoices();
}

void AudioSource::Play() {
    if (!IsRunning()) return;
    AudioSystem& audio = Shared<AudioSystem>();
    audio.Stop(voice);
    voice = audio.Play(clip, CurrentPlayback(loop));
}

void AudioSource::PlayOneShot(const AudioClip& oneShot) {
    if (!IsRunning()) return;
    // Forgets voices that have ended, so the list does not grow with every shot.
    std::erase_if(oneShots, std::not_fn(IsAlive));
    oneShots.push_back(Shared<AudioSystem>().Play(oneShot, CurrentPlayback(false)));
}

void AudioSource::Stop() {
    AudioSystem& audio = Shared<AudioSystem>();
    audio.Stop(voice);
    for (const VoiceId oneShot : oneShots) audio.Stop(oneShot);
    oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return IsAlive(voice) || std::ranges::any_of(oneShots, IsAlive);
}

void AudioSource::OnEnable() {
    FollowMixer();
}

Playback AudioSource::CurrentPlayback(bool loops) const {
    // Volume 0.5 in a group with gain 0.1 plays at 0.05; without a mixer the volume stands alone.
    return {.gain = volume * (mixer ? mixer->GainOf(group) : 1), .pitch = pitch, .loop = loops};
}

void AudioSource::FollowMixer() {
    if (!mixer) return;
    // Removed first so that enabling the source again does not subscribe it twice.
    mixer->OnChanged.Remove(this);
    mixer->OnChanged.Add(this, &AudioSource::AdjustVoices);
}

void AudioSource::AdjustVoices() {
    AudioSystem& audio = Shared<AudioSystem>();
    audio.Adjust(voice, CurrentPlayback(loop));
    // One-shots take on the new gain and pitch but never loop, whatever the field says.
    for (const VoiceId oneShot : oneShots) audio.Adjust(oneShot, CurrentPlayback(false));
}

}  // namespace pellowin

/*
 * Finds sounds by id, picks a clip and plays it on the music source, a pooled effect source or a
 * looping source. Init must come first: it builds the lookups, fills the pool and fetches the
 * settings that the volume methods use. Volumes go to the mixer in decibels, while the settings
 * keep the player's plain value, from which the music level is worked out again after a run or a
 * popup. A tap raises a flag that a starting effect clears; if it is still up at the next update,
 * the plain click plays.
 */
#include "game/device/audio/audio_manager.h"

#include <algorithm>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/control.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/setting_profile.h"

namespace pellowin {
namespace {

/// The share of the player's music volume that is heard during a run.
constexpr float kRunMusicShare = 0.5f;
constexpr float kPopupMusicVolume = 0.1f;

/// Of two sounds with one id, the first wins.
StringMap<Sound*> LookupOf(std::vector<Sound>& sounds) {
    // The map points into `sounds`, so that vector must not grow, shrink or be reassigned while
    // the lookup is in use.
    StringMap<Sound*> lookup;
    for (Sound& sound : sounds) lookup.try_emplace(sound.id, &sound);
    return lookup;
}

Sound* Find(const StringMap<Sound*>& lookup, std::string_view id) {
    const auto found = lookup.find(id);
    return found == lookup.end() ? nullptr : found->second;
}

// Game time drives the fade, so it stands still while game time does. With a duration of 0 the
// loop is skipped, which avoids the division, and the source stops at once.
Routine FadeOut(Ref<AudioSource> source, Seconds duration) {
    const float startVolume = source->Volume();
    for (Seconds elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        source->SetVolume(Lerp(startVolume, 0.0f, elapsed / duration));
        co_await NextFrame();
    }
    source->Stop();
    // Restored only after the stop, so the sound is not heard jumping back to full volume.
    source->SetVolume(startVolume);
}

}  // namespace

bool AudioManager::PooledSource::IsPlaying(std::string_view id) const {
    // A pooled source keeps its last sound after it ends, so the id alone does not prove that it
    // is still playing.
    return sound && sound->id == id && source->IsPlaying();
}

void AudioManager::Fields(FieldList& fields) {
    fields.Add("audioMixer", audioMixer).Required();
    fields.Add("musicSource", musicSource).Required();
    fields.Add("sfxPoolSize", sfxPoolSize);
    fields.Add("musicSounds", musicSounds);
    fields.Add("sfxSounds", sfxSounds);
}

void AudioManager::Validate() {
    // TakePooledSource divides by this size and needs at least one source to hand out.
    if (sfxPoolSize < 1) throw std::invalid_argument("sfxPoolSize must be 1 or more");
}

void AudioManager::Init(IPlayerProfileManager& profileManager) {
    settingProfile = profileManager.Get<SettingProfile>();
    musicLookup = LookupOf(musicSounds);
    sfxLookup = LookupOf(sfxSounds);
    for (int i = 0; i < sfxPoolSize; ++i) sfxPool.push_back({&CreateEffectSource("SFX_Source_" + std::to_string(i))});

    SetMasterVolume(settingProfile->MasterVolume());
    SetMusicVolume(settingProfile->MusicVolume());
    SetSFXVolume(settingProfile->SFXVolume());

    PlayMusic("BackgroundMusic");
    PlayLoop(&CreateLoopingSource(), "AmbientSound");
    Shared<ControlEvents>().OnTapped.Add(this, [this](const Control&) { isTapSilent = true; });
}

void AudioManager::OnUpdate() {
    // Lowers the flag as it reads it, so several taps before one update give a single click.
    if (std::exchange(isTapSilent, false)) PlaySFX("ButtonClicked");
}

void AudioManager::PlayMusic(std::string_view id) {
    Sound* sound = Find(musicLookup, id);
    const AudioClip* clip = sound ? sound->GetRandomClip(rng) : nullptr;
    // Asking for the clip that is already playing lets it run on instead of starting it over.
    if (!clip || (musicSource->Clip() == *clip && musicSource->IsPlaying())) return;
    Start(*musicSource, *sound, *clip, sound->loop);
}

void AudioManager::StopMusic() {
    musicSource->Stop();
}

void AudioManager::PlaySFX(std::string_view id) {
    Sound* sound = Find(sfxLookup, id);
    if (!sound || sound->IsCoolingDown(Time::Now())) return;
    const AudioClip* clip = sound->GetRandomClip(rng);
    if (!clip) return;

    // Cleared only once a clip is certain to play. An unknown id, a cooldown or a sound without
    // clips returns earlier, so the tap still gets its plain click.
    isTapSilent = false;
    PooledSource& pooled = TakePooledSource();
    // A fade left over from the source's last sound would turn down and then stop the new one.
    pooled.fade.Stop();
    pooled.sound = sound;
    sound->LastTimePlayed = Time::Now();
    Start(*pooled.source, *sound, *clip, false);
}

void AudioManager::StopSFX(std::string_view id) {
    for (const PooledSource& pooled : sfxPool) {
        if (pooled.IsPlaying(id)) pooled.source->Stop();
    }
}

void AudioManager::StopSFXSmooth(std::string_view id, Seconds fade) {
    for (PooledSource& pooled : sfxPool) {
        if (!pooled.IsPlaying(id)) continue;
        // Ends an earlier fade so that two do not set the volume at once; the new one starts from
        // the level already reached.
        pooled.fade.Stop();
        pooled.fade = StartRoutine(FadeOut(pooled.source, fade));
    }
}

void AudioManager::StopAllSFX() {
    for (const PooledSource& pooled : sfxPool) pooled.source->Stop();
}

AudioSource& AudioManager::CreateLoopingSource() {
    AudioSource& source = CreateEffectSource("LoopingSFX");
    source.SetLoop(true);
    return source;
}

void AudioManager::PlayLoop(AudioSource* source, std::string_view id) {
    Sound* sound = Find(sfxLookup, id);
    if (!source || !sound) return;
    // Loops whatever the sound's own `loop` says. The source is outside the pool, so StopSFX and
    // StopAllSFX do not reach it.
    if (const AudioClip* clip = sound->GetRandomClip(rng)) Start(*source, *sound, *clip, true);
}

void AudioManager::StopLoop(AudioSource* source) {
    if (!source) return;
    source->Stop();
    // Destroys the scene object too, so the caller must not use the source again.
    source->GetObject().Destroy();
}

void AudioManager::SetMasterVolume(float value) {
    audioMixer->SetFloat("MasterVolume", AudioMixer::ToDecibels(value));
    settingProfile->SetMasterVolume(value);
}

void AudioManager::SetMusicVolume(float value) {
    // During a run a setting of 0.8 is heard as 0.4, but 0.8 is what gets stored below.
    SetTempMusicVolume(isInRun ? value * kRunMusicShare : value);
    settingProfile->SetMusicVolume(value);
}

void AudioManager::SetSFXVolume(float value) {
    audioMixer->SetFloat("SFXVolume", AudioMixer::ToDecibels(value));
    settingProfile->SetSFXVolume(value);
}

void AudioManager::SetTempMusicVolume(float value) {
    audioMixer->SetFloat("MusicVolume", AudioMixer::ToDecibels(value));
}

void AudioManager::GameStartedState() {
    // Set before the volume is applied, because SetMusicVolume reads it to choose between the full
    // and the run level.
    isInRun = true;
    SetMusicVolume(settingProfile->MusicVolume());
}

void AudioManager::GameEndedState() {
    isInRun = false;
    StopAllSFX();
    SetMusicVolume(settingProfile->MusicVolume());
}

void AudioManager::OnPopupShow() {
    if (settingProfile->MusicVolume() > kPopupMusicVolume) SetTempMusicVolume(kPopupMusicVolume);
}

void AudioManager::OnPopupClosed() {
    // The popup lowered only the mixer, so the unchanged setting is enough to bring back the right
    // level, in or out of a run.
    SetMusicVolume(settingProfile->MusicVolume());
}

AudioSource& AudioManager::CreateEffectSource(std::string name) {
    AudioSource& source = Scene::Current().Create(std::move(name), &GetObject()).Add<AudioSource>();
    source.SetOutput(*audioMixer, "SFX");
    return source;
}

AudioManager::PooledSource& AudioManager::TakePooledSource() {
    const auto idle = std::ranges::find_if(sfxPool, [](const auto& pooled) { return !pooled.source->IsPlaying(); });
    if (idle != sfxPool.end()) return *idle;
    // With all sources busy, they are cut off in turn: in a pool of 10, index 9 is used and the
    // next is 0.
    return sfxPool[std::exchange(sfxIndex, (sfxIndex + 1) % sfxPoolSize)];
}

// Sets volume, pitch and looping anew each time, so a reused source keeps nothing from its last
// sound.
void AudioManager::Start(AudioSource& source, const Sound& sound, const AudioClip& clip, bool loop) {
    source.Stop();
    source.SetClip(clip);
    source.SetVolume(sound.volume);
    source.SetPitch(sound.GetPitch(rng));
    source.SetLoop(loop);
    source.Play();
}

}  // namespace pellowin

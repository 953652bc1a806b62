/*
 * Stores a sound's settings and picks a clip and pitch for each play.
 */
#include "game/device/audio/sound.h"

namespace pellowin {

void Sound::Fields(FieldList& fields) {
    fields.Add("id", id).Required();
    fields.Add("clips", clips);
    fields.Add("volume", volume);
    fields.Add("randomizePitch", randomizePitch);
    fields.Add("minPitch", minPitch);
    fields.Add("maxPitch", maxPitch);
    fields.Add("UseCoolDown", UseCoolDown);
    fields.Add("CoolDown", CoolDown);
    fields.Add("loop", loop);
    fields.Add("avoidRepeat", avoidRepeat);
}

const AudioClip* Sound::GetRandomClip(Rng& rng) {
    if (clips.empty()) return nullptr;
    // A lone clip must return here: the loop below could redraw index 0 forever while avoiding
    // repeats.
    if (clips.size() == 1) return &clips.front();
    int index = 0;
    do {
        index = rng.Range(0, static_cast<int>(clips.size()));
    } while (avoidRepeat && index == lastIndex);
    // Starts at -1, which no draw can equal, so the first pick is free.
    lastIndex = index;
    return &clips[index];
}

float Sound::GetPitch(Rng& rng) const {
    return randomizePitch ? rng.Range(minPitch, maxPitch) : 1;
}

}  // namespace pellowin

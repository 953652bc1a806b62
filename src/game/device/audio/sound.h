#pragma once

#include "core/fields.h"
#include "core/rng.h"
#include "engine/audio/audio_clip.h"

namespace pellowin {

/// An entry of the sound table: the clips behind an id, and how they are played.
struct Sound {
    void Fields(FieldList& fields);

    /// Null when it has no clips.
    const AudioClip* GetRandomClip(Rng& rng);
    float GetPitch(Rng& rng) const;
    bool IsCoolingDown(double now) const { return UseCoolDown && now - LastTimePlayed < CoolDown; }

    std::string id;
    std::vector<AudioClip> clips;
    float volume = 1;
    bool randomizePitch = false;
    float minPitch = 0.9f;
    float maxPitch = 1.1f;
    bool UseCoolDown = false;
    Seconds CoolDown = 0.1f;
    /// Game time.
    double LastTimePlayed = 0;
    /// For music only.
    bool loop = false;
    bool avoidRepeat = true;
    int lastIndex = -1;
};

}  // namespace pellowin

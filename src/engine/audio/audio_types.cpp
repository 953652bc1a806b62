/*
 * Registers the mixer and the source, each under its own class name.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"

namespace pellowin {

void AddAudioTypes(TypeRegistry& types) {
    types.Add<AudioMixer>("AudioMixer");
    types.Add<AudioSource>("AudioSource");
}

}  // namespace pellowin

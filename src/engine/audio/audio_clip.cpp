/*
 * Turns a sound's name into the path of its baked .ogg file, and checks that the file exists when
 * the name comes from data.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/assets.h"

namespace pellowin {

AudioClip::AudioClip(std::string_view name)
    : file((Shared<Assets>().Paths().baked / "audio" / name).string() + ".ogg") {}

void AudioClip::Read(const DataNode& node, FieldReader&) {
    *this = node.IsNull() ? AudioClip() : AudioClip(node.Scalar());
    if (*this && !std::filesystem::exists(file)) node.Expected("the name of a baked sound");
}

}  // namespace pellowin

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/maths.h"

struct stb_vorbis;

namespace pellowin {

/// Decoded sound.
struct Pcm {
    int channels = 1;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;  ///< Interleaved.
};

/// An open Ogg Vorbis file.
class VorbisFile {
public:
    /// Throws `std::runtime_error` when the file is missing or damaged.
    explicit VorbisFile(const std::string& path);

    Seconds Length() const;
    Pcm Decode();

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder;
};

}  // namespace pellowin

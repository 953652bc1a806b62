#pragma once

#include <cstdint>

namespace pellowin {

/// Names one playing of a clip. It goes stale when that ends; 0 is never in use.
using VoiceId = std::uint64_t;

/// How a clip is played.
struct Playback {
    float gain = 1;
    float pitch = 1;  ///< The speed: 2 is an octave up and half as long.
    bool loop = false;
};

}  // namespace pellowin

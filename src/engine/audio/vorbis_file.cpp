/*
 * Opens an Ogg Vorbis file through stb_vorbis and decodes it whole into 16-bit samples.
 */
#include "engine/audio/vorbis_file.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <stdexcept>

namespace pellowin {

VorbisFile::VorbisFile(const std::string& path)
    : decoder(stb_vorbis_open_filename(path.c_str(), nullptr, nullptr), stb_vorbis_close) {
    // A stream without length is refused too, so Length is above zero for a file that has opened.
    if (!decoder || Length() <= 0) throw std::runtime_error("The sound " + path + " cannot be read.");
}

Seconds VorbisFile::Length() const {
    return stb_vorbis_stream_length_in_seconds(decoder.get());
}

Pcm VorbisFile::Decode() {
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    Pcm pcm{.channels = std::min(info.channels, 2), .sampleRate = static_cast<int>(info.sample_rate)};
    pcm.samples.resize(std::size_t{stb_vorbis_stream_length_in_samples(decoder.get())} * pcm.channels);
    // The last argument counts single samples over both channels, not frames. The decoder is not
    // rewound, so a second call does not yield the sound again.
    stb_vorbis_get_samples_short_interleaved(decoder.get(), pcm.channels, pcm.samples.data(),
                                             static_cast<int>(pcm.samples.size()));
    return pcm;
}

}  // namespace pellowin

/*
 * Turns a content directory into baked sounds and atlases. The jobs for both are gathered into one
 * list and run together; the sprite index is written after them, even when a job has failed. Wrong
 * usage exits with 2, a failure with 1.
 */
#include <fmt/core.h>

#include <algorithm>

#include "atlas.h"
#include "sounds.h"

namespace pellowin {
namespace {

bool Bake(const Path& content, const Path& output) {
    if (!is_directory(content)) throw std::runtime_error(content.string() + ": no such directory");
    std::vector<Job> jobs = SoundJobs(content / "audio", output);
    std::ranges::move(AtlasJobs(content / "art", output), std::back_inserter(jobs));
    const bool succeeded = RunJobs(jobs, output);
    WriteSpriteIndex(output);
    return succeeded;
}

}  // namespace
}  // namespace pellowin

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: pellowin-bake CONTENT_DIR OUTPUT_DIR\n");
        return 2;
    }
    try {
        return pellowin::Bake(argv[1], argv[2]) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}

#pragma once

#include "job.h"

namespace pellowin {

/// One job for each folder of sheets, which draws each sprite, premultiplied, to `sprites/<name>.png`. The game packs
/// them as it needs them, so a sprite that is not shown costs neither time nor memory.
std::vector<Job> AtlasJobs(const Path& artDirectory, const Path& outputDirectory);

/// Writes `sprites.tsv`, a line for each sprite of every baked atlas: name, width, height and pivot in
/// baked pixels from the top left, baked pixels per SVG pixel, and the four slice borders in SVG pixels.
void WriteSpriteIndex(const Path& outputDirectory);

}  // namespace pellowin

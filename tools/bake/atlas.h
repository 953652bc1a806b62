#pragma once

#include "job.h"

namespace pellowin {

/// One job for each folder of sheets, which packs its sprites into the premultiplied pages `atlas/<folder>-<n>.png`.
std::vector<Job> AtlasJobs(const Path& artDirectory, const Path& outputDirectory);

/// Writes `sprites.tsv`, a line for each sprite of every baked atlas: name, page, x, y, width, height and pivot in
/// baked pixels from the top left, baked pixels per SVG pixel, and the four slice borders in SVG pixels.
void WriteSpriteIndex(const Path& outputDirectory);

}  // namespace pellowin

#pragma once

#include "job.h"

namespace pellowin {

/// One job for each sound script, which renders its sounds to `audio/<script>/<sound>.ogg`.
std::vector<Job> SoundJobs(const Path& audioDirectory, const Path& outputDirectory);

}  // namespace pellowin

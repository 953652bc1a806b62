#pragma once

#include <functional>

#include "files.h"

namespace pellowin {

/// A unit of baking, such as one atlas. It runs again only when an input has changed or an output has gone.
struct Job {
    std::string name;
    std::vector<Path> inputs;
    /// Writes the outputs and answers their paths below the output directory.
    std::function<std::vector<Path>()> bake;
};

/// Runs the jobs that are out of date, side by side, and deletes what vanished jobs left behind. Each failure is
/// printed as one line; the answer is whether there was none.
bool RunJobs(const std::vector<Job>& jobs, const Path& outputDirectory);

}  // namespace pellowin

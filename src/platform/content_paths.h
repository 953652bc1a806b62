#pragma once

#include <filesystem>

namespace pellowin {

/// Where the game's read-only files are.
struct ContentPaths {
    std::filesystem::path content;  ///< What designers edit.
    std::filesystem::path baked;    ///< Atlases and audio made from it.
    std::filesystem::path fonts;

    /// The folders beside the one that holds the running program, whatever the working directory.
    static ContentPaths BesideExecutable();
};

}  // namespace pellowin

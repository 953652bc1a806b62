/*
 * Finds the folders from the program's real location: /opt/g/bin/run gives /opt/g/content.
 */
#include "platform/content_paths.h"

namespace pellowin {

ContentPaths ContentPaths::BesideExecutable() {
    const std::filesystem::path root = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return {root / "content", root / "baked", root / "fonts"};
}

}  // namespace pellowin

#pragma once

#include "platform/preferences.h"
#include "platform/temporary_folder.h"

namespace pellowin {

/// The preferences as a process that is killed now would leave them: what was flushed, and nothing else.
struct DiskSnapshot {
    /// Of a game that has never run.
    DiskSnapshot() = default;
    explicit DiskSnapshot(const std::filesystem::path& original) { std::filesystem::copy_file(original, file); }

    std::shared_ptr<Preferences> Open() const { return std::make_shared<Preferences>(file); }

    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "preferences.db";
};

}  // namespace pellowin

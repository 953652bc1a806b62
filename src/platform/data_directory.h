#pragma once

#include <filesystem>
#include <optional>

#include "platform/file_descriptor.h"

namespace pellowin {

/// The folder of the player's files, locked against other copies of the game for as long as this object lives.
class DataDirectory {
public:
    /// `$XDG_DATA_HOME/pellowin`, or its usual place under the home folder. Throws `PlatformError` without either.
    static std::filesystem::path DefaultPath();

    /// Creates the folder when absent. Throws `PlatformError` when it cannot be written or is in use.
    explicit DataDirectory(std::filesystem::path folder);

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path PreferencesFile() const { return path / "preferences.db"; }
    std::filesystem::path LogPath() const { return path / "pellowin.log"; }
    std::filesystem::path KeyFolder() const { return path / "keys"; }
    std::filesystem::path AnalyticsFolder() const { return path / "analytics"; }

private:
    std::filesystem::path path;
    std::optional<FileDescriptor> lock;
};

}  // namespace pellowin

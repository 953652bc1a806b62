/*
 * Chooses the folder for the player's files, makes sure it can be written and claims it for this
 * process. The constructor runs these steps in order and throws at the first that fails, so a
 * constructed object holds the lock.
 */
#include "platform/data_directory.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/platform_error.h"

namespace pellowin {
namespace {

/// The folder that an environment variable names; a relative one counts as unset.
std::optional<std::filesystem::path> FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An empty value fails the test for "/" too.
    if (!value || value[0] != '/') return std::nullopt;
    return value;
}

// Must run straight after the failed call, before anything else can change `errno`.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

[[noreturn]] void FailAsUnwritable(const std::filesystem::path& path, std::error_code reason) {
    throw PlatformError(fmt::format("The data directory {} cannot be written: {}.", path.string(), reason.message()));
}

}  // namespace

std::filesystem::path DataDirectory::DefaultPath() {
    if (const auto dataHome = FolderFromEnvironment("XDG_DATA_HOME")) return *dataHome / "pellowin";
    if (const auto home = FolderFromEnvironment("HOME")) return *home / ".local/share/pellowin";
    throw PlatformError("There is no home folder to save the game in; name a folder with --data-dir.");
}

DataDirectory::DataDirectory(std::filesystem::path folder) : path(std::move(folder)) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) FailAsUnwritable(path, error);
    // An existing folder passes the creation step even when it is read-only.
    if (access(path.c_str(), W_OK) != 0) FailAsUnwritable(path, LastError());

    // The file may remain from an earlier run; what counts is the lock on it, which the system
    // drops when its holder ends.
    lock.emplace(path / "lock", O_RDWR | O_CREAT);
    if (!lock->IsOpen()) FailAsUnwritable(path, LastError());
    // Without `LOCK_NB` a second copy would hang here instead of reporting the first.
    if (flock(lock->Get(), LOCK_EX | LOCK_NB) == 0) return;
    if (errno != EWOULDBLOCK) FailAsUnwritable(path, LastError());
    throw PlatformError(fmt::format("Another copy of the game is already running on {}.", path.string()));
}

}  // namespace pellowin

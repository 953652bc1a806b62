/*
 * Gives its owner a fresh folder under the system's temporary directory, and reads and writes
 * files in it by relative name.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace pellowin {

/// A new empty folder that is removed with its owner.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "pellowin-XXXXXX";
        // `mkdtemp` replaces the X's in place, so the real name is known only after the call.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder could be made.");
        path = pattern;
    }
    ~TemporaryFolder() {
        // Taking the error code keeps `remove_all` from throwing out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // A copy would remove the folder while the other owner still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }

    std::string Read(const std::string& name) const {
        std::ostringstream text;
        // A file that cannot be opened reads as empty text.
        text << std::ifstream(path / name, std::ios::binary).rdbuf();
        return text.str();
    }

    void Write(const std::string& name, const std::string& text) const {
        // Lets `name` contain subfolders that do not exist yet.
        std::filesystem::create_directories((path / name).parent_path());
        std::ofstream(path / name, std::ios::binary) << text;
    }

private:
    std::filesystem::path path;
};

}  // namespace pellowin

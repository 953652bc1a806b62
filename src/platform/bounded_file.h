#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace pellowin {

/// A file of lines that never outgrows its limit. A full file becomes "<file>.1", replacing the previous one, and a new
/// file is begun. A line that cannot be written is lost quietly.
class BoundedFile {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 1024 * 1024;

    explicit BoundedFile(std::filesystem::path file, std::uintmax_t maxBytes = kDefaultMaxBytes);

    /// A line longer than the whole limit is cut.
    void AppendLine(std::string line);

private:
    void BeginNewFile();

    std::filesystem::path path;
    std::uintmax_t maxBytes;
    std::uintmax_t size = 0;
    std::ofstream stream;
};

}  // namespace pellowin

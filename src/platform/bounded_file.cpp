/*
 * Appends lines to a file while counting its bytes in `size`, and moves the file aside before a
 * line would pass the limit.
 */
#include "platform/bounded_file.h"

namespace pellowin {

BoundedFile::BoundedFile(std::filesystem::path file, std::uintmax_t maxBytes)
    : path(std::move(file)), maxBytes(maxBytes), stream(path, std::ios::app) {
    // An unreadable size leaves the count at 0.
    std::error_code error;
    if (const std::uintmax_t existing = std::filesystem::file_size(path, error); !error) size = existing;
}

void BoundedFile::AppendLine(std::string line) {
    // Leaves room for the newline: with a limit of 10, 12 letters become 9.
    if (line.size() >= maxBytes) line.resize(maxBytes - 1);
    line += '\n';

    if (size + line.size() > maxBytes) BeginNewFile();
    stream.clear();  // A disk that was full may have room again.
    stream << line << std::flush;
    size += line.size();
}

void BoundedFile::BeginNewFile() {
    stream.close();
    std::error_code ignored;
    std::filesystem::rename(path, path.string() + ".1", ignored);
    stream.open(path, std::ios::trunc);
    size = 0;
}

}  // namespace pellowin

/*
 * Reads, replaces and lists files for the baking tools, throwing with the file's name when one
 * cannot be opened or written.
 */
#include "files.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace pellowin {

std::string ReadBytes(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error(file.string() + ": cannot be read");
    std::string bytes(std::filesystem::file_size(file), '\0');
    stream.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

void WriteBytes(const Path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    // The draft lies beside the target, so the rename stays within one file system and readers
    // never meet a half-written file.
    const Path draft = file.string() + ".draft";
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closing flushes the last bytes, so a full disk shows up in the check below.
    stream.close();
    if (!stream) throw std::runtime_error(file.string() + ": cannot be written");
    std::filesystem::rename(draft, file);
}

std::vector<Path> ListDirectory(const Path& directory, std::string_view extension) {
    std::vector<Path> entries;
    if (!is_directory(directory)) return entries;
    for (const Path& entry : std::filesystem::directory_iterator(directory)) {
        if (entry.extension() == extension) entries.push_back(entry);
    }
    // Directory iteration has no fixed order, and sorting keeps fingerprints and indexes the same
    // between runs.
    std::ranges::sort(entries);
    return entries;
}

}  // namespace pellowin

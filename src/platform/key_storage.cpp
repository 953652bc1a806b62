/*
 * Keeps one file per secret under a common folder, and leaves the atomic, owner-only replacement
 * to `WritePrivateFile`.
 */
#include "platform/key_storage.h"

#include <sys/stat.h>

#include <fstream>

#include "platform/file_descriptor.h"

namespace pellowin {

std::optional<std::string> FileKeyStorage::Load(const std::string& name) const {
    std::ifstream file(folder / name, std::ios::binary);
    if (!file) return std::nullopt;
    std::string secret;
    std::getline(file, secret, '\0');
    return secret;
}

bool FileKeyStorage::Save(const std::string& name, const std::string& secret) {
    // The result is not needed: an existing folder stays as it is, and without a folder the write
    // below answers false.
    mkdir(folder.c_str(), S_IRWXU);
    return WritePrivateFile(folder / name, secret);
}

}  // namespace pellowin

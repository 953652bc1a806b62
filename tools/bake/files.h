#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pellowin {

using Path = std::filesystem::path;

std::string ReadBytes(const Path& file);

/// Replaces the file in one step, creating its directory when needed.
void WriteBytes(const Path& file, std::string_view bytes);

/// The entries of a directory that have the extension, sorted. A missing directory has none.
std::vector<Path> ListDirectory(const Path& directory, std::string_view extension = {});

}  // namespace pellowin

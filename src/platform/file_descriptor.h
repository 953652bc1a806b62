#pragma once

#include <filesystem>
#include <string_view>

namespace pellowin {

/// An open file of the operating system, closed with its owner and never inherited by a child process.
class FileDescriptor {
public:
    /// Opens with the `flags` of open(2); a new file is owner-only. On failure `errno` tells why.
    FileDescriptor(const std::filesystem::path& path, int flags);
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool IsOpen() const { return descriptor >= 0; }
    int Get() const { return descriptor; }

private:
    int descriptor;
};

/// Replaces `file` by an owner-only file holding `text`: on disk when this answers true, and never half written.
bool WritePrivateFile(const std::filesystem::path& file, std::string_view text);

}  // namespace pellowin

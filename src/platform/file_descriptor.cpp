/*
 * Wraps open and close in an owning object, and uses it to replace a file in one step. The text
 * goes to a draft beside the target and is flushed to disk, and only then is the draft renamed
 * over the target. A reader of the target therefore finds the old contents or the new, but no
 * mixture.
 */
#include "platform/file_descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pellowin {
namespace {

bool WriteNewFile(const std::filesystem::path& file, std::string_view text) {
    const FileDescriptor output(file, O_WRONLY | O_CREAT | O_EXCL);
    return output.IsOpen() && write(output.Get(), text.data(), text.size()) == std::ssize(text) &&
           fsync(output.Get()) == 0;
}

}  // namespace

FileDescriptor::FileDescriptor(const std::filesystem::path& path, int flags)
    : descriptor(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}

FileDescriptor::~FileDescriptor() {
    if (IsOpen()) close(descriptor);
}

bool WritePrivateFile(const std::filesystem::path& file, std::string_view text) {
    const std::string draft = file.string() + ".new";
    // A draft left behind by an interrupted save would make the O_EXCL open fail.
    unlink(draft.c_str());
    if (!WriteNewFile(draft, text) || rename(draft.c_str(), file.c_str()) != 0) {
        unlink(draft.c_str());
        return false;
    }
    // The new name lasts through a power cut only once its folder is on disk too.
    const FileDescriptor folder(std::filesystem::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY);
    return folder.IsOpen() && fsync(folder.Get()) == 0;
}

}  // namespace pellowin

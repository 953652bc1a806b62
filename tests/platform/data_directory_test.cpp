/*
 * Checks the files that the game keeps on disk: the lock on its data directory, stored keys and
 * the log. The tests work in temporary folders and provoke real failures, such as a path that
 * leads through a plain file.
 */
#include <gmock/gmock.h>

#include "platform/data_directory.h"
#include "platform/key_storage.h"
#include "platform/log_file.h"
#include "platform/platform_error.h"
#include "platform/temporary_folder.h"

namespace pellowin {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataDirectory, AdmitsOneCopyOfTheGameAtATime) {
    const TemporaryFolder folder;
    // Opens the directory and lets it go at once. While `first` lives this must throw, and after
    // its scope it must work again.
    const auto open = [&] { DataDirectory directory(folder / "new/game"); };
    {
        const DataDirectory first(folder / "new/game");
        EXPECT_THAT(open, ThrowsMessage<PlatformError>(HasSubstr("Another copy")));
    }
    EXPECT_NO_THROW(open());
}

TEST(DataDirectory, RefusesAPlaceThatCannotBeWritten) {
    const TemporaryFolder folder;
    folder.Write("file", "");
    // A plain file, a path below a plain file, and `/proc`, where even root cannot create files.
    for (const std::filesystem::path& path : {folder / "file", folder / "file/game", std::filesystem::path("/proc")}) {
        EXPECT_THAT([&] { DataDirectory directory(path); },
                    ThrowsMessage<PlatformError>(HasSubstr("cannot be written")));
    }
}

TEST(FileKeyStorage, KeepsSecretsForTheOwnerOnlyAndOwnsUpToFailure) {
    using std::filesystem::perms;
    const TemporaryFolder folder;
    FileKeyStorage keys(folder / "keys");
    EXPECT_EQ(keys.Load("key"), std::nullopt);
    ASSERT_TRUE(keys.Save("key", "first"));
    ASSERT_TRUE(keys.Save("key", "second"));
    EXPECT_EQ(keys.Load("key"), "second");
    EXPECT_EQ(std::filesystem::status(folder / "keys/key").permissions(), perms::owner_read | perms::owner_write);
    // `keys/key` is a file by now, so it cannot serve as a folder. Save reports that with false.
    EXPECT_FALSE(FileKeyStorage(folder / "keys/key").Save("key", "secret"));
}

TEST(LogFile, StaysBoundedAcrossRunsAndKeepsTheNewestLines) {
    constexpr std::uintmax_t kMaxBytes = 200;
    const TemporaryFolder folder;
    for (int run = 0; run < 12; ++run) {
        const LogFile file(folder / "log", kMaxBytes);
        // The line break in the message must come out as a space, so that one message stays one
        // line.
        Log::Warning("run\n{}", run);
        EXPECT_LE(folder.Read("log").size(), kMaxBytes);
    }
    // Older lines move to `log.1`. Read in this order, the two files must still reach back to run
    // 8.
    EXPECT_THAT(folder.Read("log.1") + folder.Read("log"), HasSubstr("warning: run 8\n"));
    EXPECT_THAT(folder.Read("log"), testing::EndsWith("warning: run 11\n"));
}

}  // namespace
}  // namespace pellowin

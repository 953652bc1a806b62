/*
 * Checks that saved preferences survive a full disk, a killed process and damaged files. A typical
 * test saves an old state, changes it under some failure and opens the file again to see what is
 * stored. The result must be the old state or the new one as a whole, never a mix.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/platform_error.h"
#include "platform/preferences.h"
#include "platform/temporary_folder.h"
#include "support/captured_log.h"

namespace pellowin {
namespace {

/// Stands in for a full disk: no file may grow past `bytes`. Writing there raises SIGXFSZ, which goes to `handler`.
class FileSizeLimit {
public:
    // The handler is in place before the limit and outlasts it, so a signal cannot meet the
    // default action. The hard limit stays as it was, since a process without privileges could not
    // raise it again.
    FileSizeLimit(rlim_t bytes, sighandler_t handler) : previousHandler(std::signal(SIGXFSZ, handler)) {
        getrlimit(RLIMIT_FSIZE, &previous);
        const rlimit limit{bytes, previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit previous{};
    sighandler_t previousHandler;
};

class PreferencesTest : public testing::Test {
protected:
    static constexpr std::size_t kLongText = 100'000;

    // There is no Flush here: the tests rely on the changes being written when `preferences` goes
    // out of scope.
    void SaveOldState() {
        Preferences preferences(file);
        preferences.SetString("gold", "old");
        preferences.SetString("tower", "old");
    }

    static void ChangeToNewState(Preferences& preferences) {
        preferences.SetString("gold", "new");
        preferences.SetString("tower", std::string(kLongText, 'n'));
    }

    void ExpectStored(const std::string& gold, const std::string& tower) {
        const Preferences stored(file);
        EXPECT_EQ(stored.GetString("gold"), gold);
        EXPECT_EQ(stored.GetString("tower"), tower);
    }

    // Must stay above `file`, whose initial value is built from it.
    TemporaryFolder folder;
    std::filesystem::path file = folder / "preferences.db";
    CapturedLog log;
};

TEST_F(PreferencesTest, OnlyAFlushWritesChangesAndDeletions) {
    SaveOldState();
    // The length is given because the text contains a zero byte: quote, zero and space, then three
    // Arabic letters of two bytes each, make 9.
    const std::string awkward("'\0 برج", 9);
    Preferences preferences(file);
    preferences.SetString("gold", awkward);
    preferences.SetString("empty", "");
    preferences.DeleteKey("tower");
    // A second reader must still see the old values, as the changes are not flushed.
    ExpectStored("old", "old");

    ASSERT_TRUE(preferences.Flush());
    const Preferences stored(file);
    EXPECT_EQ(stored.Find("gold"), awkward);
    // A stored empty text is found as such, unlike a deleted key.
    EXPECT_EQ(stored.Find("empty"), "");
    EXPECT_FALSE(stored.HasKey("tower"));

    preferences.DeleteAll();
    preferences.Flush();
    ExpectStored("", "");
}

TEST_F(PreferencesTest, AFailedFlushKeepsTheLastSaveAndIsTriedAgain) {
    SaveOldState();
    Preferences preferences(file);
    ChangeToNewState(preferences);
    {
        // With the signal ignored, a write past 50,000 bytes fails with an error, and the new text
        // alone needs 100,000.
        const FileSizeLimit fullDisk(kLongText / 2, SIG_IGN);
        EXPECT_FALSE(preferences.Flush());
    }
    EXPECT_EQ(log.Count("error: The game could not be saved"), 1);
    ExpectStored("old", "old");

    // With the limit gone, the same object still holds its unsaved changes and writes them.
    EXPECT_TRUE(preferences.Flush());
    ExpectStored("new", std::string(kLongText, 'n'));
}

TEST_F(PreferencesTest, AProcessKilledDuringAFlushLeavesNoMix) {
    SaveOldState();
    // The small limits strike while the journal is written, the large ones when the database is half overwritten.
    for (const rlim_t bytesBeforeDeath : {100, 5'000, 30'000, 90'000}) {
        // Runs in a child process, so neither the limit nor the kill touches the test itself,
        // which then reads what the child left behind.
        const auto flushAndDie = [&] {
            Preferences preferences(file);
            ChangeToNewState(preferences);
            const FileSizeLimit fuse(bytesBeforeDeath, [](int) { std::raise(SIGKILL); });
            preferences.Flush();
        };
        EXPECT_EXIT(flushAndDie(), testing::KilledBySignal(SIGKILL), "");
        ExpectStored("old", "old");
    }
}

TEST_F(PreferencesTest, EachDamagedFileIsSetAside) {
    SaveOldState();
    const std::string whole = folder.Read("preferences.db");
    // Text that is no database, a file cut in half, and one with 64 bytes overwritten near its
    // end.
    const std::string damaged[] = {"not a database", whole.substr(0, whole.size() / 2),
                                   std::string(whole).replace(whole.size() - 4096, 64, 64, '\xff')};
    int number = 0;
    for (const std::string& contents : damaged) {
        folder.Write("preferences.db", contents);
        // Opening the damaged file moves it away under the next number and starts empty, so saving
        // works again.
        ExpectStored("", "");
        EXPECT_EQ(folder.Read("preferences.db.damaged-" + std::to_string(++number)), contents);
        SaveOldState();
        ExpectStored("old", "old");
    }
    EXPECT_EQ(log.Count("set aside"), number);
}

TEST_F(PreferencesTest, AFileThatCannotBeOpenedIsRefusedAndLeftAlone) {
    // A directory in the file's place is no damaged save, so it must not be moved aside.
    std::filesystem::create_directory(file);
    EXPECT_THROW(Preferences{file}, PlatformError);
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

}  // namespace
}  // namespace pellowin

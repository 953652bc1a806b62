/*
 * Checks that the signer keeps one key file across loads and leaves a file that holds no key
 * untouched, and that the server refuses unsuitable nonces.
 */
#include <gtest/gtest.h>

#include "platform/temporary_folder.h"
#include "timeserver/time_server.h"

namespace pellowin {
namespace {

TEST(TimeServer, MakesItsKeyOnceAndNeverOverwritesAnotherFile) {
    using std::filesystem::perms;
    const TemporaryFolder folder;
    const Bytes publicKey = TimeSigner::LoadOrCreate(folder / "key").PublicKey();
    EXPECT_EQ(TimeSigner::LoadOrCreate(folder / "key").PublicKey(), publicKey);
    // The key is private, so only its owner may read or write the file.
    EXPECT_EQ(std::filesystem::status(folder / "key").permissions(), perms::owner_read | perms::owner_write);

    folder.Write("notes", "no key");
    EXPECT_THROW(TimeSigner::LoadOrCreate(folder / "notes"), std::runtime_error);
    EXPECT_EQ(folder.Read("notes"), "no key");
}

TEST(TimeServer, SignsNoNonceThatCouldPassForOtherFields) {
    const TimeServer server;
    // In turn: empty, holding a field separator, holding a quote, and far too long.
    for (const std::string& nonce : std::vector<std::string>{"", "a&key_id=b", "a\"", std::string(1000, 'a')}) {
        EXPECT_EQ(server.Answer(nonce, 0).result, HttpResult::ErrorStatus) << nonce;
    }
}

}  // namespace
}  // namespace pellowin

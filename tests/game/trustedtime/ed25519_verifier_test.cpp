/*
 * Holds the signature verifier to the published Wycheproof verdicts and to a freshly generated
 * key. The vectors judge the signatures, and the second test judges the algorithm name and the
 * forms of the key.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/trustedtime/signature/ed25519_verifier.h"
#include "timeserver/time_signer.h"

namespace pellowin {
namespace {

// Reads two digits per byte, so the input must have an even number of them. An empty string gives
// no bytes, which the tests use for a key without a prefix.
Bytes FromHex(const std::string& digits) {
    Bytes bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) bytes.push_back(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}

TEST(Ed25519Verifier, GivesThePublishedVerdicts) {
    // The path is fixed when the test is built. Without the file the test is skipped, not failed.
    std::ifstream file(PELLOWIN_ED25519_VECTORS);
    if (!file) GTEST_SKIP() << "The Wycheproof vectors are not at " PELLOWIN_ED25519_VECTORS;

    const nlohmann::json vectors = nlohmann::json::parse(file);
    int checked = 0;
    for (const nlohmann::json& group : vectors["testGroups"]) {
        for (const nlohmann::json& test : group["tests"]) {
            // The accepted forms of the key take turns: odd cases use the raw bytes and even ones
            // the DER encoding, so both run through the vectors.
            const Bytes key = FromHex(++checked % 2 == 0 ? group["publicKeyDer"] : group["publicKey"]["pk"]);
            // Any result other than "valid" must be refused.
            EXPECT_EQ(Ed25519Verifier::Verify("Ed25519", key, FromHex(test["msg"]), FromHex(test["sig"])),
                      test["result"] == "valid")
                << "case " << test["tcId"];
        }
    }
    // Guards against passing with nothing checked, for instance when a group was missed.
    EXPECT_EQ(checked, vectors["numberOfTests"]);
}

TEST(Ed25519Verifier, AcceptsOnlyItsOwnAlgorithmAndKeyForms) {
    const TimeSigner signer = TimeSigner::Generate();
    const Bytes message = ToBytes("noon");
    // Puts the prefix in front of the raw public key and signs the message anew, so the signature
    // is genuine and only the algorithm or the key's form can cause a refusal.
    const auto verify = [&](std::string_view algorithm, const std::string& keyPrefix) {
        Bytes key = FromHex(keyPrefix);
        std::ranges::copy(signer.PublicKey(), std::back_inserter(key));
        return Ed25519Verifier::Verify(algorithm, key, message, signer.Sign(message));
    };
    EXPECT_TRUE(verify("Ed25519", ""));
    EXPECT_TRUE(verify("Ed25519", "302a300506032b6570032100"));
    // Differs from the accepted prefix in one byte, 6e instead of 70.
    EXPECT_FALSE(verify("Ed25519", "3050c18cc46fd669848e834d"));
    EXPECT_FALSE(verify("Ed25519", "00"));
    // The algorithm's name is compared with its case.
    EXPECT_FALSE(verify("ed25519", ""));
    EXPECT_FALSE(Ed25519Verifier::Verify("Ed25519", {}, message, signer.Sign(message)));
}

}  // namespace
}  // namespace pellowin

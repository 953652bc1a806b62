/*
 * Makes, loads and uses an Ed25519 key through OpenSSL. Both factories wrap the raw key first and
 * check it afterwards, so a signer they return holds a key. OpenSSL reports failure by null or a
 * status other than 1, which `Require` turns into an exception.
 */
#include "timeserver/time_signer.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <stdexcept>

#include "platform/file_descriptor.h"

namespace pellowin {
namespace {

constexpr const char* kKeyType = "ED25519";
constexpr std::size_t kPublicKeySize = 32;
constexpr std::size_t kSignatureSize = 64;

using Stream = std::unique_ptr<BIO, decltype(&BIO_free)>;

void Require(bool succeeded, const std::string& problem) {
    if (!succeeded) throw std::runtime_error(problem);
}

}  // namespace

// Takes ownership of the key. Null is accepted here, so callers test `key` before they hand the
// signer out.
TimeSigner::TimeSigner(evp_pkey_st* ownedKey) : key(ownedKey, EVP_PKEY_free) {}

TimeSigner TimeSigner::Generate() {
    TimeSigner signer(EVP_PKEY_Q_keygen(nullptr, nullptr, kKeyType));
    Require(signer.key != nullptr, "no key could be made");
    return signer;
}

TimeSigner TimeSigner::LoadOrCreate(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) {
        TimeSigner signer = Generate();
        // The key is returned only once it is stored, so a later start with the same file loads
        // the same one.
        Require(WritePrivateFile(file, signer.ToPem()), file.string() + " cannot be written");
        return signer;
    }
    const Stream input(BIO_new_file(file.c_str(), "r"), BIO_free);
    Require(input != nullptr, file.string() + " cannot be read");
    TimeSigner signer(PEM_read_bio_PrivateKey(input.get(), nullptr, nullptr, nullptr));
    // The PEM reader accepts other key types as well, such as RSA, hence the check of the type.
    Require(signer.key && EVP_PKEY_is_a(signer.key.get(), kKeyType), file.string() + " holds no Ed25519 private key");
    return signer;
}

std::string TimeSigner::ToPem() const {
    const Stream output(BIO_new(BIO_s_mem()), BIO_free);
    Require(output && PEM_write_bio_PrivateKey(output.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1,
            "the key could not be encoded");
    char* text = nullptr;
    const long size = BIO_get_mem_data(output.get(), &text);
    // The text lies in the BIO's own buffer and has no terminating zero, so it is copied by length
    // before `output` frees it.
    return {text, text + size};
}

Bytes TimeSigner::PublicKey() const {
    Bytes bytes(kPublicKeySize);
    std::size_t size = bytes.size();
    Require(EVP_PKEY_get_raw_public_key(key.get(), bytes.data(), &size) == 1, "the key has no public part");
    return bytes;
}

Bytes TimeSigner::Sign(ByteView message) const {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Bytes signature(kSignatureSize);
    std::size_t size = signature.size();
    // The digest argument is null because Ed25519 does its own hashing, and the whole message has
    // to go in with one call. `size` enters as the room available, 64 bytes, and comes back as the
    // length written.
    Require(context && EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
                EVP_DigestSign(context.get(), signature.data(), &size, message.data(), message.size()) == 1,
            "signing failed");
    return signature;
}

}  // namespace pellowin

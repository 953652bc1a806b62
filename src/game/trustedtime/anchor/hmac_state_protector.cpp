/*
 * Makes and checks HMAC-SHA256 codes for state bytes. Both ways go through GetOrCreateKey, which
 * takes the key from memory, then from the key storage or the preferences, and makes a random one
 * if neither has it. A code made under a lost key no longer verifies.
 */
#include "game/trustedtime/anchor/hmac_state_protector.h"

#include "core/log.h"
#include "platform/key_storage.h"
#include "platform/preferences.h"

namespace pellowin {
namespace {

constexpr const char* kKeyName = "TrustedTime.LocalStateKey.v1";
constexpr std::size_t kKeySize = 32;

}  // namespace

HmacStateProtector::HmacStateProtector(std::shared_ptr<IKeyStorage> keys, std::shared_ptr<Preferences> preferences)
    : keys(std::move(keys)), preferences(std::move(preferences)) {}

std::string HmacStateProtector::Protect(ByteView canonicalStateBytes) {
    return ToBase64(HmacSha256(GetOrCreateKey(), canonicalStateBytes));
}

bool HmacStateProtector::Verify(ByteView canonicalStateBytes, std::string_view protection) {
    const std::optional<Bytes> code = FromBase64(protection);
    // Text that is not Base64 is refused before a key is loaded or made.
    return code && FixedTimeEquals(*code, HmacSha256(GetOrCreateKey(), canonicalStateBytes));
}

const Bytes& HmacStateProtector::GetOrCreateKey() {
    if (keyBytes.empty()) keyBytes = LoadKey();
    if (keyBytes.empty()) {
        keyBytes = SecureRandomBytes(kKeySize);
        // If storing fails, the key still serves as long as this object lives.
        StoreKey(ToBase64(keyBytes));
    }
    return keyBytes;
}

/// Empty when there is no usable key.
Bytes HmacStateProtector::LoadKey() {
    std::string text = keys->Load(kKeyName).value_or("");
    if (text.empty()) text = preferences->GetString(kKeyName);
    const std::optional<Bytes> key = FromBase64(text);
    if (!key) {
        Log::Warning("TrustedTime local HMAC key was invalid and will be regenerated.");
        return {};
    }
    // Moves a key that is still in the preferences. If that fails, the old copy stays and the next
    // load tries again.
    if (!key->empty() && preferences->HasKey(kKeyName)) StoreKey(text);
    return *key;
}

void HmacStateProtector::StoreKey(const std::string& text) {
    if (keys->Save(kKeyName, text)) {
        // Deleted only after the save has succeeded, or the sole copy could be lost.
        preferences->DeleteKey(kKeyName);
    } else {
        Log::Warning("TrustedTime local HMAC key could not be written to the key storage.");
    }
}

}  // namespace pellowin

/*
 * Turns the stored settings and the environment's overrides into the values that the service works
 * with. The two Fields methods tie names to members, and ApplyEnvironmentOverrides then replaces
 * whole lists, so it has to run after the members were filled or its values would be overwritten.
 * The getters for durations pass their seconds through DurationOf, which bounds them.
 */
#include "game/trustedtime/trusted_time_config.h"

#include <algorithm>
#include <cstdlib>

#include "core/fields.h"
#include "core/log.h"
#include "core/strings.h"

namespace pellowin {
namespace {

std::chrono::milliseconds DurationOf(std::int64_t seconds) {
    // As good as for ever, yet far from overflowing when added to a time.
    constexpr std::chrono::seconds kLongest = std::chrono::years(10'000);
    // Clamped while still in seconds, since the conversion to milliseconds multiplies by 1000 and
    // could overflow for a huge setting. A negative setting becomes 0, and 90 becomes 90,000 ms.
    return std::clamp(std::chrono::seconds(seconds), std::chrono::seconds(0), kLongest);
}

/// The entries of a comma-separated environment variable that are not blank.
std::vector<std::string> ReadEnvironmentList(const char* variable) {
    std::vector<std::string> entries;
    const char* value = std::getenv(variable);
    // getenv gives null for an unset variable, from which no string_view may be made.
    for (const std::string_view entry : Split(value ? value : "", ',')) {
        // Blank entries are dropped and the others trimmed: "a, ,b " gives "a" and "b".
        if (!Trim(entry).empty()) entries.emplace_back(Trim(entry));
    }
    return entries;
}

std::vector<TrustedTimeServerKey> ParseKeys(const std::vector<std::string>& entries) {
    std::vector<TrustedTimeServerKey> keys;
    for (const std::string& entry : entries) {
        // Splits at the last colon, so that a key id may contain colons while Base64 has none:
        // "a:b:KEY" gives the id "a:b" and the key "KEY".
        if (const std::size_t colon = entry.rfind(':'); colon != std::string::npos) {
            keys.push_back({.KeyId = entry.substr(0, colon), .PublicKeyBase64 = entry.substr(colon + 1)});
        } else {
            // Only this entry is skipped; the ones after it are still read.
            Log::Warning("PELLOWIN_TIME_KEYS: expected key_id:base64, found \"{}\".", entry);
        }
    }
    return keys;
}

}  // namespace

void TrustedTimeServerKey::Fields(FieldList& fields) {
    fields.Add("KeyId", KeyId);
    fields.Add("SignatureAlgorithm", SignatureAlgorithm);
    // The one member marked as required: an empty key id is a possible value, and the algorithm
    // has a default.
    fields.Add("PublicKeyBase64", PublicKeyBase64).Required();
}

void TrustedTimeConfig::Fields(FieldList& fields) {
    fields.Add("ServerUrls", ServerUrls);
    fields.Add("ServerPublicKeys", ServerPublicKeys);
    fields.Add("AutoSyncOnInitialize", AutoSyncOnInitialize);
    fields.Add("RequireSignedServerTime", RequireSignedServerTime);
    fields.Add("SyncAttempts", SyncAttempts);
    fields.Add("MaxAcceptedRoundTripMs", MaxAcceptedRoundTripMs);
    fields.Add("MaxSyncRoundTripMs", MaxSyncRoundTripMs);
    fields.Add("MaxClientTimestampDeltaMs", MaxClientTimestampDeltaMs);
    fields.Add("ServerRequestTimeoutSeconds", ServerRequestTimeoutSeconds);
    fields.Add("ServerDiscoveryTimeoutSeconds", ServerDiscoveryTimeoutSeconds);
    fields.Add("LogServerProviderDiagnostics", LogServerProviderDiagnostics);
    fields.Add("SyncRetryBackoffBaseMs", SyncRetryBackoffBaseMs);
    fields.Add("SyncRetryBackoffMaxMs", SyncRetryBackoffMaxMs);
    fields.Add("SyncRetryJitterMs", SyncRetryJitterMs);
    fields.Add("NetworkChangeSyncDelayMs", NetworkChangeSyncDelayMs);
    fields.Add("MaxOfflineAgeSeconds", MaxOfflineAgeSeconds);
    fields.Add("MaxWallClockBackwardJumpSeconds", MaxWallClockBackwardJumpSeconds);
    fields.Add("MaxServerTimeDriftWarningSeconds", MaxServerTimeDriftWarningSeconds);
    fields.Add("MinStateSaveIntervalSeconds", MinStateSaveIntervalSeconds);
    fields.Add("TimeUpdateEventIntervalSeconds", TimeUpdateEventIntervalSeconds);
    fields.Add("BootCountPollIntervalSeconds", BootCountPollIntervalSeconds);
    fields.Add("RequireServerAfterReboot", RequireServerAfterReboot);
    fields.Add("ClampBackwardTime", ClampBackwardTime);
    fields.Add("AutoSyncOnNetworkReachabilityChange", AutoSyncOnNetworkReachabilityChange);
    fields.Add("MinimumQualityForCooldownCompletion", MinimumQualityForCooldownCompletion);
    fields.Add("MinimumQualityForRewardClaim", MinimumQualityForRewardClaim);
}

void TrustedTimeConfig::ApplyEnvironmentOverrides() {
    // An unset or blank variable leaves the configured servers in place.
    if (auto urls = ReadEnvironmentList("PELLOWIN_TIME_URLS"); !urls.empty()) ServerUrls = std::move(urls);
    // The test is on the entries as read, not on the parsed keys. If there are entries but none
    // has a colon, the configured keys are still replaced, by an empty list.
    if (auto keys = ReadEnvironmentList("PELLOWIN_TIME_KEYS"); !keys.empty()) ServerPublicKeys = ParseKeys(keys);
}

std::chrono::milliseconds TrustedTimeConfig::MaxOfflineAge() const {
    // The default of 86400 seconds comes out as 86,400,000 ms.
    return DurationOf(MaxOfflineAgeSeconds);
}

std::chrono::milliseconds TrustedTimeConfig::MaxWallClockBackwardJump() const {
    return DurationOf(MaxWallClockBackwardJumpSeconds);
}

std::chrono::milliseconds TrustedTimeConfig::MinStateSaveInterval() const {
    return DurationOf(MinStateSaveIntervalSeconds);
}

std::chrono::milliseconds TrustedTimeConfig::TimeUpdateEventInterval() const {
    // At 0, the service counts each changed time as worth an event.
    return DurationOf(TimeUpdateEventIntervalSeconds);
}

std::chrono::milliseconds TrustedTimeConfig::BootCountPollInterval() const {
    return DurationOf(BootCountPollIntervalSeconds);
}

}  // namespace pellowin

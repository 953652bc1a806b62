/*
 * Moves the anchor record to and from JSON, and lists its values as the bytes that its protection
 * covers. Reading and writing share one field list, so the two directions agree on names, while
 * the canonical bytes have a list of their own. A new value that is to be protected therefore has
 * to be added to both.
 */
#include "game/trustedtime/anchor/trusted_time_state.h"

#include <fmt/core.h>

#include "core/json.h"

namespace pellowin {

std::optional<TrustedTimeState> TrustedTimeState::TryDeserialize(std::string_view json) {
    TrustedTimeState state;
    try {
        OverwriteFromJson(state, json);
    } catch (const DataError&) {
        return std::nullopt;
    }
    if (state.Version <= 0) return std::nullopt;
    // The key that seals a record is on the player's disk, so even a sealed one may hold numbers whose sums overflow.
    constexpr std::int64_t kLargest = std::int64_t{1} << 53;
    // Both limits are themselves allowed. At 2^53 it would take 1024 such numbers to add up to
    // 2^63, so sums and differences of a few stay well inside 64 bits.
    for (const std::int64_t number : {state.TrustedUtcMsAtSync, state.ElapsedRealtimeMsAtSync, state.WallClockMsAtSync,
                                      state.LastComputedUtcMs, state.StateCounter}) {
        if (number < -kLargest || number > kLargest) return std::nullopt;
    }
    return state;
}

std::string TrustedTimeState::Serialize() const {
    // Fields is not const, since reading writes through it, so a const record is written from a
    // copy.
    TrustedTimeState copy = *this;
    return ToJson(copy);
}

Bytes TrustedTimeState::GetCanonicalBytes() const {
    // The order and the separators are part of what is protected: changing either gives an already
    // stored record other bytes than its StateMac was made for. The flag is written as 0 or 1.
    return ToBytes(fmt::format("{}|{}|{}|{}|{}|{}|{:d}|{}|{}|{}|{}|{}|{}", Version, TrustedUtcMsAtSync,
                               ElapsedRealtimeMsAtSync, WallClockMsAtSync, RealtimeMsAtSync, BootCountAtSync,
                               BootCountAvailableAtSync, LastComputedUtcMs, LastQuality, ServerIssuedAtMs,
                               ServerExpiresAtMs, StateCounter, StateCounterSource));
}

void TrustedTimeState::Fields(FieldList& fields) {
    fields.Add("Version", Version);
    fields.Add("TrustedUtcMsAtSync", TrustedUtcMsAtSync);
    fields.Add("ElapsedRealtimeMsAtSync", ElapsedRealtimeMsAtSync);
    fields.Add("WallClockMsAtSync", WallClockMsAtSync);
    fields.Add("RealtimeMsAtSync", RealtimeMsAtSync);
    fields.Add("BootCountAtSync", BootCountAtSync);
    fields.Add("BootCountAvailableAtSync", BootCountAvailableAtSync);
    fields.Add("LastComputedUtcMs", LastComputedUtcMs);
    fields.Add("LastQuality", LastQuality);
    fields.Add("ServerIssuedAtMs", ServerIssuedAtMs);
    fields.Add("ServerExpiresAtMs", ServerExpiresAtMs);
    fields.Add("StateCounter", StateCounter);
    fields.Add("StateCounterSource", StateCounterSource);
    fields.Add("StateMac", StateMac);
}

}  // namespace pellowin

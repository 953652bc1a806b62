#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/crypto.h"

namespace pellowin {

class FieldList;

/// The stored anchor: a server's time paired with the device's clocks as they stood at that moment.
struct TrustedTimeState {
    static constexpr std::string_view kStorageKey = "TrustedTime.State.v1";

    int Version = 1;
    std::int64_t TrustedUtcMsAtSync = 0;
    std::int64_t ElapsedRealtimeMsAtSync = 0;  ///< In the middle of the round trip.
    std::int64_t WallClockMsAtSync = 0;
    std::int64_t RealtimeMsAtSync = 0;  ///< Elapsed real time when the request left.
    int BootCountAtSync = 0;
    bool BootCountAvailableAtSync = false;
    std::int64_t LastComputedUtcMs = 0;  ///< The highest time answered from this anchor.
    std::string LastQuality;
    std::int64_t ServerIssuedAtMs = 0;
    std::int64_t ServerExpiresAtMs = 0;
    std::int64_t StateCounter = 0;
    std::string StateCounterSource;
    std::string StateMac;  ///< Protects the canonical bytes.

    /// Nothing for a text that is not a record. The protection is not checked here.
    static std::optional<TrustedTimeState> TryDeserialize(std::string_view json);
    std::string Serialize() const;

    /// Every value but `StateMac`, in a form that does not depend on how the JSON is laid out.
    Bytes GetCanonicalBytes() const;

    void Fields(FieldList& fields);
};

}  // namespace pellowin

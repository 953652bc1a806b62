/*
 * Remembers the latest availability of each ad location and replays it to new listeners before
 * they subscribe.
 */
#include "game/contracts/i_ads_manager.h"

#include <algorithm>

namespace pellowin {

void AdAvailabilitySignal::Add(Owner owner, Listener listener) {
    // Iterates over a copy, since a listener may call `Invoke`, which can grow the vector and
    // invalidate its iterators.
    for (const auto& [location, available] : std::vector(Availability)) listener(location, available);
    signal.Add(owner, std::move(listener));
}

void AdAvailabilitySignal::Invoke(std::string_view location, bool available) {
    const auto known = std::ranges::find_if(Availability, [&](const auto& entry) { return entry.first == location; });
    if (known == Availability.end()) {
        Availability.emplace_back(location, available);
    } else {
        known->second = available;
    }
    signal.Invoke(location, available);
}

}  // namespace pellowin

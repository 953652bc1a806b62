#include "game/economy/tower/energy_refill.h"

#include "game/data/balance/tower_rows.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/trustedtime/trusted_time_clock.h"

namespace pellowin {

void RefillEnergy(TowerStructureProfile& structure, const EnergyData& rules) {
    const std::optional<UtcTime> now = TrustedTimeClock::TryGetTrustedUtcNow(TrustedTimeQuality::ServerAnchored);
    if (!now) return;

    // No period runs while the energy is full, so the first one after a spend is a whole one.
    if (structure.Energy >= rules.MaxEnergy) return structure.SetLastTimeAddedEnergyUtc(*now);
    if (!structure.HasLastTimeAddedEnergy()) {
        structure.SetLastTimeAddedEnergyUtc(*now);
        return structure.Save(false);
    }

    const auto elapsed = *now - structure.LastTimeAddedEnergyUtc();
    const std::chrono::seconds period(rules.DurationToEarnEnergy);
    if (elapsed <= period) return;

    structure.SetLastTimeAddedEnergyUtc(*now);
    structure.Energy = Clamp(SaturateToInt(structure.Energy + elapsed / period), 0, rules.MaxEnergy);
    structure.Save(false);
    structure.CurrencyChanged();
    structure.StateHasChanged();
}

}  // namespace pellowin

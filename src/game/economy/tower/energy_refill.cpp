#include "game/economy/tower/energy_refill.h"

#include "engine/scene/scene.h"
#include "game/data/balance/tower_rows.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/trustedtime/trusted_time_clock.h"
#include "platform/device.h"

namespace pellowin {
namespace {

/// No period runs while the energy is full, so the first one after a spend is a whole one. Without trusted time the
/// device's clock may put that period off, but never bring it forward.
void HoldPeriod(TowerStructureProfile& structure, std::optional<UtcTime> trustedNow) {
    if (trustedNow) return structure.SetLastTimeAddedEnergyUtc(*trustedNow);
    const std::int64_t deviceNow = Shared<Device>().clock->WallClockMs();
    if (structure.HasLastTimeAddedEnergy() && deviceNow > structure.LastTimeAddedEnergyUnixMilliseconds()) {
        structure.SetLastTimeAddedEnergyUnixMilliseconds(deviceNow);
    }
}

}  // namespace

void RefillEnergy(TowerStructureProfile& structure, const EnergyData& rules) {
    const std::optional<UtcTime> now = TrustedTimeClock::TryGetTrustedUtcNow(TrustedTimeQuality::ServerAnchored);
    if (structure.Energy >= rules.MaxEnergy) return HoldPeriod(structure, now);
    if (!now) return;

    // A time ahead of now comes from a device whose clock ran fast.
    if (!structure.HasLastTimeAddedEnergy() || structure.LastTimeAddedEnergyUtc() > *now) {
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

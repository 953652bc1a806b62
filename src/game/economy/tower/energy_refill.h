#pragma once

namespace pellowin {

class TowerStructureProfile;
struct EnergyData;

/// Grants one energy for each whole period of trusted time since the last grant, up to the maximum. Energy is never
/// granted by the device's own clock.
void RefillEnergy(TowerStructureProfile& structure, const EnergyData& rules);

}  // namespace pellowin

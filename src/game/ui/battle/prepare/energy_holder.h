#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class IPlayerProfileManager;
class ITowerUpgradeData;
class Text;
class TowerStructureProfile;
struct EnergyData;

/// The energy counter, with the time until the next point. That time is the trusted clock's, or is left blank.
class EnergyHolder final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnReady(IPlayerProfileManager& profiles, ITowerUpgradeData& upgradeData);
    void ShowEnergy();
    void ShowCountdown();

    Ref<Text> textValue;
    Ref<Text> textTimer;
    /// What the countdown is written on. It shows only while there is one.
    Ref<Object> timerTag;
    TowerStructureProfile* structureProfile = nullptr;
    const EnergyData* energyData = nullptr;
    Seconds timer = 0;
};

}  // namespace pellowin

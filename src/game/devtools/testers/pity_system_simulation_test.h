#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class IPlayerProfileManager;

/// Rolls a fixed table of rewards with guarantees many times, and logs what came of it. Both runs are actions.
class PitySystemSimulationTest final : public Component {
public:
    void Fields(FieldList& fields) override;
    void Actions(ActionList& actions) override;

    /// Logs the totals. It reseeds the game's generator.
    void RunPitySimulationTest() const;
    /// Logs each roll, and keeps the counters in a scope of their own in the record profile.
    void RunPitySimulationTestWithRecordProfile() const;

private:
    void OnCreate() override;

    int simulationRollCount = 10000;
    int randomSeed = 12345;
    IPlayerProfileManager* playerProfileManager = nullptr;
};

}  // namespace pellowin

#pragma once

#include <memory>
#include <vector>

#include "game/contracts/i_tutorial_manager.h"
#include "game/tutorial/objective_manager.h"

namespace pellowin {

class IEventBus;
class IPlayerProfileManager;
class IScreenManager;
class ITickManager;
class TutorialProfile;

/// Runs the objectives one at a time, and records those that end. It looks for the next at the end of a frame in which
/// the screen, the popup or the tower changed, so that one that was cancelled gets another try.
class TutorialManager final : public ITutorialManager, public Tracked {
public:
    TutorialManager(IEventBus& eventBus, IPlayerProfileManager& playerProfile, ITickManager& tickManager,
                    IScreenManager& screenManager);

    bool IsStartOrCompeleted(std::string_view name) const override;
    void ForceToCompeleteObjective(std::string_view name) override;

private:
    void CheckCurrentObjective() { shouldCheck = true; }
    void CompeleteCurrentObjective();
    void TutorialManagerState(bool isOn);
    /// At the end of every frame.
    void UpdatePerSecound();
    ObjectiveManager* FindDueObjective() const;
    void StartCurrentObjective();

    IEventBus& eventBus;
    ITickManager& tickManager;
    IScreenManager& screenManager;
    /// The most urgent first.
    std::vector<std::unique_ptr<ObjectiveManager>> objectives;
    ObjectiveManager* currentObjective = nullptr;
    bool IsEnable = true;
    TutorialProfile& profile;
    bool shouldCheck = false;
};

}  // namespace pellowin

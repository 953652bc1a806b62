#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/designer_event.h"

namespace pellowin {

class IEventBus;
class ITutorialManager;

/// Lets a template show or hide things by the tutorial's progress: it raises one of its two events whenever the
/// objective changes, according to whether any of the named ones has been reached.
class SetActiveByObjective final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void OnReady(ITutorialManager& tutorial, IEventBus& eventBus);
    void Evaluate();

    std::string objectiveToActive;
    std::vector<std::string> objectivesToActive;
    ITutorialManager* tutorialManager = nullptr;
    DesignerEvent OnCurrentObjectiveIsActive;
    DesignerEvent OnCurrentObjectiveIsNotActive;
};

}  // namespace pellowin

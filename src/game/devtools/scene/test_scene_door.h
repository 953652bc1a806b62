#pragma once

#include "engine/assets/template.h"

namespace pellowin {

/// Leads from the cheat panel of its object to the test scene, and back to it once that scene has destroyed itself.
/// The game goes on behind both. Action: `OpenTestScene`.
class TestSceneDoor final : public Component {
public:
    void Fields(FieldList& fields) override { fields.Add("testScene", testScene).Required(); }
    void Actions(ActionList& actions) override;

private:
    void OpenTestScene();
    Routine Visit();

    TemplateRef testScene;
    RoutineHandle visit;
};

}  // namespace pellowin

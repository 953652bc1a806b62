/*
 * Hides the cheat panel, creates the test scene, and waits in a routine for that scene to go
 * before it shows the panel again.
 */
#include "game/devtools/scene/test_scene_door.h"

#include "game/devtools/cheats/cheat_panel_controller.h"

namespace pellowin {

void TestSceneDoor::Actions(ActionList& actions) {
    actions.Add("OpenTestScene", [this] { OpenTestScene(); });
}

void TestSceneDoor::OpenTestScene() {
    GetObject().Require<CheatPanelController>().ShowPanel(false);
    // During a visit, another call hides the panel but creates no second scene.
    if (!visit.IsRunning()) visit = StartRoutine(Visit());
}

Routine TestSceneDoor::Visit() {
    const Ref<Object> scene = &Instantiate(*testScene);
    while (scene) co_await NextFrame();
    GetObject().Require<CheatPanelController>().ShowPanel(true);
}

}  // namespace pellowin

/*
 * Enters the developer tools' types in a `TypeRegistry`, each under a string equal to its class
 * name. The cheat panels come first, then the testers, the samples and the parts of the test
 * scene.
 */
#include "game/devtools/devtool_types.h"

#include "game/devtools/cheats/cheat_field_ui.h"
#include "game/devtools/cheats/cheat_panel_controller.h"
#include "game/devtools/cheats/custom_cheat_panel.h"
#include "game/devtools/cheats/generic_so_cheat_panel.h"
#include "game/devtools/samples/balancer_bot_config.h"
#include "game/devtools/samples/basic_movement.h"
#include "game/devtools/samples/damageable_sample.h"
#include "game/devtools/samples/tower_block_perk_test.h"
#include "game/devtools/scene/sample_drivers.h"
#include "game/devtools/scene/test_scene_door.h"
#include "game/devtools/testers/pity_system_simulation_test.h"
#include "game/devtools/testers/pop_number_testers.h"
#include "game/devtools/testers/report_testers.h"
#include "game/devtools/testers/service_testers.h"

namespace pellowin {

void AddDevToolTypes(TypeRegistry& types) {
    // `CheatPanel` has no entry because its `Offers` is pure virtual, so no object of it can be
    // made. The section and row types have one, as the panels require them on the objects they
    // make from templates.
    types.Add<CheatPanelController>("CheatPanelController");
    types.Add<CustomCheatPanel>("CustomCheatPanel");
    types.Add<GenericSOCheatPanel>("GenericSOCheatPanel");
    types.Add<CheatSectionUI>("CheatSectionUI");
    types.Add<CheatFieldUI>("CheatFieldUI");

    // The compiler does not tie a string to its class, so renaming a class leaves its registered
    // name as it was.
    types.Add<AdsTester>("AdsTester");
    types.Add<AudioTester>("AudioTester");
    types.Add<AnalyticTester>("AnalyticTester");
    types.Add<ProductTester>("ProductTester");
    types.Add<NotifAll>("NotifAll");
    types.Add<TutorialCompleteTest>("TutorialCompleteTest");
    types.Add<CrashlyticsTest>("CrashlyticsTest");
    types.Add<FacebookTest>("FacebookTest");
    types.Add<PopNumberUsageExample>("PopNumberUsageExample");
    types.Add<PopNumberSpawnTester>("PopNumberSpawnTester");
    types.Add<PitySystemSimulationTest>("PitySystemSimulationTest");

    types.Add<DamageableSample>("DamageableSample");
    types.Add<BasicMovement>("BasicMovement");
    types.Add<TowerBlockPerkTest>("TowerBlockPerkTest");
    // This one is an `Asset` and not a component. The `TowerTargetBlock` items inside it are plain
    // structs and are not registered.
    types.Add<BalancerBotConfig>("BalancerBotConfig");

    types.Add<TestSceneDoor>("TestSceneDoor");
    types.Add<SampleSpawner>("SampleSpawner");
    types.Add<CombatSampleDriver>("CombatSampleDriver");
    types.Add<MenuSampleDriver>("MenuSampleDriver");
}

}  // namespace pellowin

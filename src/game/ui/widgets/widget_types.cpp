/*
 * Registers the UI widget classes with the type registry, each under a string that equals its
 * class name. The string is written by hand beside the template argument, so renaming a class
 * leaves the registered name as it was until the string is changed too.
 */
#include "game/ui/widgets/widget_types.h"

#include "game/ui/widgets/click_size_handler.h"
#include "game/ui/widgets/currency_holder.h"
#include "game/ui/widgets/health_bar.h"
#include "game/ui/widgets/level_widgets.h"
#include "game/ui/widgets/online_button_controller.h"
#include "game/ui/widgets/player_profile_ui.h"
#include "game/ui/widgets/stage_reward_item.h"
#include "game/ui/widgets/startup_animation.h"

namespace pellowin {

void AddWidgetTypes(TypeRegistry& types) {
    types.Add<ClickSizeHandler>("ClickSizeHandler");
    types.Add<CurrencyHolder>("CurrencyHolder");
    types.Add<HealthBar>("HealthBar");
    types.Add<LevelChangerButton>("LevelChangerButton");
    types.Add<LevelIndicator>("LevelIndicator");
    types.Add<OnlineButtonController>("OnlineButtonController");
    types.Add<PlayerProfileUI>("PlayerProfileUI");
    types.Add<StageRewardItem>("StageRewardItem");
    types.Add<StartupAnimation>("StartupAnimation");
}

}  // namespace pellowin

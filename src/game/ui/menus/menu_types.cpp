#include "game/ui/menus/menu_types.h"

#include "game/ui/menus/disable_object_base_on_build.h"
#include "game/ui/menus/levels/level_name_setter.h"
#include "game/ui/menus/levels/level_screen.h"
#include "game/ui/menus/levels/level_thumbnail.h"
#include "game/ui/menus/navigation/badges.h"
#include "game/ui/menus/navigation/navigation_bar.h"
#include "game/ui/menus/navigation/navigation_toggle_sprite.h"
#include "game/ui/menus/navigation/spotlight_controller.h"
#include "game/ui/menus/scrolling/scroll_helpers.h"

namespace pellowin {

void AddMenuTypes(TypeRegistry& types) {
    types.Add<NavigationBar>("NavigationBar");
    types.Add<NavigationToggleSprite>("NavigationToggleSprite");
    types.Add<InfoBadge>("InfoBadge");
    types.Add<UpgradeWeaponBadge>("UpgradeWeaponBadge");
    types.Add<CanBuyWithAdsBadge>("CanBuyWithAdsBadge");
    types.Add<SpotlightController>("SpotlightController");
    types.Add<DisableObjectBaseOnBuild>("DisableObjectBaseOnBuild");

    types.Add<LevelScreen>("LevelScreen");
    types.Add<LevelScreenListAdapter>("LevelScreenListAdapter");
    types.Add<LevelThumbnail>("LevelThumbnail");
    types.Add<LevelNameSetter>("LevelNameSetter");
    types.Add<StarIdle>("StarIdle");
    types.Add<levelItemList>("LevelItemList");

    types.Add<ScrollViewScaler>("ScrollViewScaler");
    types.Add<ScrollViewCarousel>("ScrollViewCarousel");
    types.Add<ScrollPaddingFix>("ScrollPaddingFix");
    types.Add<PageIndicator>("PageIndicator");
}

}  // namespace pellowin

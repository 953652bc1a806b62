/*
 * Registers the components of the hero's screen and popups, each under a text name. The classes
 * come from the headers included above, some of which declare more than one.
 */
#include "game/ui/menus/hero/hero_menu_types.h"

#include "game/ui/menus/hero/backpack_popup.h"
#include "game/ui/menus/hero/hero_backpack_upgrade_pop_up.h"
#include "game/ui/menus/hero/hero_item_button.h"
#include "game/ui/menus/hero/hero_item_list.h"
#include "game/ui/menus/hero/hero_screen.h"
#include "game/ui/menus/hero/hero_show_case_controller.h"
#include "game/ui/menus/hero/hero_slot_equip_pop_up.h"
#include "game/ui/menus/hero/hero_slot_upgrade_pop_up.h"
#include "game/ui/menus/hero/hero_slot_widget.h"
#include "game/ui/menus/hero/showcase_view.h"

namespace pellowin {

// The text names stand apart from the class names: HeroSlotWidget is registered as "HeroSlot", so
// renaming a class need not touch its text. HeroPopup isn't listed because its OnReady is pure
// virtual and no object of it can exist; only classes derived from it can be added.
void AddHeroMenuTypes(TypeRegistry& types) {
    types.Add<HeroSlotWidget>("HeroSlot");
    types.Add<HeroScreen>("HeroScreen");
    types.Add<HeroItemList>("HeroItemList");
    types.Add<HeroItemButton>("HeroItemButton");
    types.Add<BackPackSlot>("BackPackSlot");
    types.Add<HeroShowCaseController>("HeroShowCaseController");
    types.Add<ShowcaseView>("ShowcaseView");
    types.Add<CharacterShowcaseScaler>("CharacterShowcaseScaler");
    types.Add<HeroSlotEquipPopUp>("HeroSlotEquipPopUp");
    types.Add<HeroSlotUpgradePopUp>("HeroSlotUpgradePopUp");
    types.Add<HeroBackpackUpgradePopUp>("HeroBackpackUpgradePopUp");
    types.Add<BackpackPopup>("BackpackPopup");
}

}  // namespace pellowin

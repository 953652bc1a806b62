/*
 * Enters the menus' component types into a type registry, each under a text name. The single
 * function is a flat list of calls, grouped by area: navigation, shop, hero, levels, tower,
 * weapons and scrolling. The headers above supply the class names that the calls use as template
 * arguments, so a new type needs both its include and its own line here.
 */
#include "game/ui/menus/menu_types.h"

#include "game/ui/menus/disable_object_base_on_build.h"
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
#include "game/ui/menus/levels/level_name_setter.h"
#include "game/ui/menus/levels/level_screen.h"
#include "game/ui/menus/levels/level_thumbnail.h"
#include "game/ui/menus/navigation/badges.h"
#include "game/ui/menus/navigation/navigation_bar.h"
#include "game/ui/menus/navigation/navigation_toggle_sprite.h"
#include "game/ui/menus/navigation/spotlight_controller.h"
#include "game/ui/menus/scrolling/scroll_helpers.h"
#include "game/ui/menus/shop/chest_cards.h"
#include "game/ui/menus/shop/common_chest_daily_offer.h"
#include "game/ui/menus/shop/product_daily_offers.h"
#include "game/ui/menus/shop/quick_shop_button.h"
#include "game/ui/menus/shop/shop_screen.h"
#include "game/ui/menus/tower/progress_bar.h"
#include "game/ui/menus/tower/tower_screen.h"
#include "game/ui/menus/tower/tower_upgrade_button.h"
#include "game/ui/menus/weapons/weapon_card_button.h"
#include "game/ui/menus/weapons/weapon_screen.h"
#include "game/ui/menus/weapons/weapon_spin_popup.h"
#include "game/ui/menus/weapons/weapon_upgrade_list.h"
#include "game/ui/menus/weapons/weapon_upgrade_pop_up.h"

namespace pellowin {

void AddMenuTypes(TypeRegistry& types) {
    // The text is written by hand and not derived from the class. The compiler catches a misspelt
    // class, but a misspelt name still compiles.
    types.Add<NavigationBar>("NavigationBar");
    types.Add<NavigationToggleSprite>("NavigationToggleSprite");
    // The three concrete badges are entered, but not their base Badge: it has pure virtual
    // methods, so no object of it can be created.
    types.Add<InfoBadge>("InfoBadge");
    types.Add<UpgradeWeaponBadge>("UpgradeWeaponBadge");
    types.Add<CanBuyWithAdsBadge>("CanBuyWithAdsBadge");
    types.Add<SpotlightController>("SpotlightController");
    types.Add<DisableObjectBaseOnBuild>("DisableObjectBaseOnBuild");

    types.Add<ShopScreen>("ShopScreen");
    types.Add<CommonChest>("CommonChest");
    types.Add<RareChest>("RareChest");
    types.Add<LegendaryChest>("LegendaryChest");
    types.Add<EnergyDailyOffer>("EnergyDailyOffer");
    types.Add<GemDailyOffer>("GemDailyOffer");
    types.Add<CommonChestDailyOffer>("CommonChestDailyOffer");
    types.Add<QuickShopButton>("QuickShopButton");

    // The registered name is shorter than the class name. Here and at the level item list the two
    // differ, so a search for the class name in text will not find this entry.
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

    // This is the same text that LevelScreen::Name returns. The two are separate literals, so
    // changing one leaves the other as it was.
    types.Add<LevelScreen>("LevelScreen");
    // LevelScreen keeps a reference to this adapter as its list, so the two types are used
    // together.
    types.Add<LevelScreenListAdapter>("LevelScreenListAdapter");
    types.Add<LevelThumbnail>("LevelThumbnail");
    types.Add<LevelNameSetter>("LevelNameSetter");
    types.Add<StarIdle>("StarIdle");
    // The class starts with a small letter and its registered name with a capital one. C++ tells
    // the two spellings apart, so the template argument must keep the small letter.
    types.Add<levelItemList>("LevelItemList");

    types.Add<TowerScreen>("TowerScreen");
    types.Add<TowerUpgradeButton>("TowerUpgradeButton");
    types.Add<TowerUpgradeList>("TowerUpgradeList");
    types.Add<TowerUpgradeItemList>("TowerUpgradeItemList");
    types.Add<ProgressBar>("ProgressBar");

    types.Add<WeaponScreen>("WeaponScreen");
    types.Add<WeaponCardButton>("WeaponCardButton");
    types.Add<WeaponUpgradePopUp>("WeaponUpgradePopUp");
    types.Add<WeaponUpgradeCard>("WeaponUpgradeCard");
    types.Add<WeaponUpgradeListAdapter>("WeaponUpgradeListAdapter");
    types.Add<WeaponUpgradeList>("WeaponUpgradeList");
    types.Add<WeaponSpinPopup>("WeaponSpinPopup");

    types.Add<ScrollViewScaler>("ScrollViewScaler");
    types.Add<ScrollViewCarousel>("ScrollViewCarousel");
    types.Add<ScrollPaddingFix>("ScrollPaddingFix");
    types.Add<PageIndicator>("PageIndicator");
}

}  // namespace pellowin

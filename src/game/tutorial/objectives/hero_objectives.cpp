/*
 * Three lessons share one way in: IsDue checks the screen, the first weapon and the lesson's own
 * HasMeans, and each Route starts with GoToHeroScreen. After that a route spotlights one control
 * at a time and reports a step once the player has dealt with it. Controls are looked up only
 * after the wait before them, since a popup's button cannot be found until the popup is open.
 */
#include "game/tutorial/objectives/hero_objectives.h"

#include <algorithm>

#include "core/strings.h"
#include "engine/ui/controls/button.h"
#include "game/data/balance/i_tower_upgrade_data.h"
#include "game/data/profiles/hero_profile.h"
#include "game/ui/menus/hero/hero_item_button.h"
#include "game/ui/menus/hero/hero_slot_equip_pop_up.h"
#include "game/ui/menus/hero/hero_slot_upgrade_pop_up.h"
#include "game/ui/menus/hero/hero_slot_widget.h"
#include "game/ui/menus/navigation/navigation_bar.h"

namespace pellowin {
namespace {

constexpr int kCopiesToMerge = 3;

bool IsInInventory(const HeroItemButton& item) {
    // The parent's name tells items in the list from those shown elsewhere, so renaming that
    // object in the template would leave the lesson without a target.
    return EqualsIgnoringCase(item.GetObject().Parent()->Name(), "Content");
}

}  // namespace

bool HeroScreenObjective::IsDue() const {
    return (IsOn("BattleScreen") || IsOn("HeroScreen")) && HasBoughtFirstWeapon() && HasMeans();
}

Routine HeroScreenObjective::GoToHeroScreen() {
    BlockPopups();
    if (IsOn("HeroScreen")) {
        // There is no tab to wait for here, but the lists still get their moment to fill.
        co_await Settle();
    } else {
        co_await OpenTab({"Footer/Hero", &NavigationBar::TglHero, "HeroScreen"});
        ReportStep(1);
    }
    // The routes that go on to wait for a popup would never see it while the block is on.
    UnblockPopups();
}

bool UpgradeSelectHeroObjective::HasMeans() const {
    return !Profile<HeroProfile>().inventoryItemIDs.empty();
}

Routine UpgradeSelectHeroObjective::Route() {
    co_await GoToHeroScreen();

    HeroItemButton& item = Find<HeroItemButton>(IsInInventory);
    Spotlight(item.GetObject(), item.OnClick, Spot::Insist);
    co_await WaitForPopup("HeroSlotEquipPopUp");
    ReportStep(2);

    SuggestButtonOf(Find<HeroSlotEquipPopUp>(), "EquipButton");
    co_await WaitForSpotlight();
    ReportStep(3);
    Complete();
}

bool UpgradeHeroObjective::HasMeans() const {
    auto& hero = Profile<HeroProfile>();
    // The price is that of the level to be reached: at level 4 it is looked up for 5. At the
    // largest int the sum stays put instead of overflowing.
    const int nextLevel = SaturatingAdd(hero.WeaponSlot().Level, 1);
    const CostValue price = towerUpgrade->GetHeroSlotUpgradeData().upgradeCost.GetPrice(nextLevel);
    if (price.currency == CurrencyType::Design) return hero.Design() >= price.value;
    if (price.currency == CurrencyType::Dust) return hero.Dust() >= price.value;
    // A price in any other currency does not hold the lesson back.
    return true;
}

Routine UpgradeHeroObjective::Route() {
    co_await GoToHeroScreen();

    HeroSlotWidget& slot = Find<HeroSlotWidget>(Named("HeroWeaponSlot"));
    Spotlight(slot.GetObject(), slot.OnClick, Spot::Insist);
    co_await WaitForPopup("HeroSlotUpgradePopUp");
    ReportStep(2);

    SuggestButtonOf(Find<HeroSlotUpgradePopUp>(), "LevelUpButton");
    co_await WaitForSpotlight();
    ReportStep(3);
    Complete();
}

bool MergeHeroItemsObjective::HasMeans() const {
    const std::vector<int>& items = Profile<HeroProfile>().inventoryItemIDs;
    // Counts the copies of each id in turn: 7, 2, 7, 7 has three of 7 and passes, while 7, 7, 2, 2
    // does not.
    return std::ranges::any_of(items, [&](int id) { return std::ranges::count(items, id) >= kCopiesToMerge; });
}

Routine MergeHeroItemsObjective::Route() {
    co_await GoToHeroScreen();

    Button& merge = Find<Button>(Named("MergeButton"));
    Spotlight(merge.GetObject(), merge.onClick, Spot::Insist);
    co_await WaitForSpotlight();
    ReportStep(2);
    Complete();
}

}  // namespace pellowin

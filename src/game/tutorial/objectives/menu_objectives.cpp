/*
 * Three lessons that start on the battle screen and lead through a footer tab to the tower, the
 * weapons or the shop. Each IsDue compares progress and means with the profiles, and each Route
 * blocks popups before it opens its tab. The block lasts until Complete or a cancel, except in the
 * weapon lesson, which needs a popup and lifts it earlier.
 */
#include "game/tutorial/objectives/menu_objectives.h"

#include "engine/ui/controls/toggle.h"
#include "game/data/balance/i_tower_upgrade_data.h"
#include "game/data/profiles/level_profile.h"
#include "game/data/profiles/record_profile.h"
#include "game/data/profiles/tower_profile.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/data/profiles/weapon_profile.h"
#include "game/ui/menus/navigation/navigation_bar.h"
#include "game/ui/menus/shop/chest_cards.h"
#include "game/ui/menus/tower/tower_upgrade_button.h"
#include "game/ui/menus/weapons/weapon_card_button.h"
#include "game/ui/menus/weapons/weapon_upgrade_pop_up.h"

namespace pellowin {
namespace {

// Levels count from zero here, while CurrentLevelLabel shows them plus one: 2 is the level the
// player sees as 3.
constexpr int kFirstTowerLessonLevel = 2;
constexpr int kFirstWeaponLessonLevel = 1;
constexpr int kFirstShopLessonLevel = 1;
constexpr int kFirstShopLessonStage = 3;

/// The tower's list makes its rows as it scrolls to the one on offer.
constexpr int kRowSearches = 5;
constexpr Seconds kRowSearchPause = 0.5f;

bool IsOnOffer(const TowerUpgradeButton& row) {
    return row.State() == ButtonState::Available;
}

bool IsFlameThrower(const WeaponCardButton& card) {
    return card.GetWeaponName() == WeaponName::FlameThrower;
}

}  // namespace

bool UpgradeTowerObjective::IsDue() const {
    return IsOn("BattleScreen") && Profile<LevelProfile>().CurrentLevel() >= kFirstTowerLessonLevel &&
           HasBoughtFirstWeapon() && Profile<TowerProfile>().Runes() >= towerUpgrade->GetTowerUpgradeData().Price;
}

Routine UpgradeTowerObjective::Route() {
    BlockPopups();
    co_await OpenTab({"Footer/Tower", &NavigationBar::TglTower, "TowerScreen"});
    ReportStep(1);

    // Five searches may fail, each followed by half a second of game time, so the lesson gives up
    // after about 2.5 seconds. Leaving the tower screen during a pause cancels it sooner, through
    // Linger.
    for (int search = 1; !TryFind<TowerUpgradeButton>(IsOnOffer); ++search) {
        co_await Linger(kRowSearchPause, [this] { return !IsOn("TowerScreen"); });
        // The tab has been opened by now, so this cancel also puts the lesson off until the next
        // run starts.
        if (search == kRowSearches) CancelForMissingControl();
    }
    TowerUpgradeButton& row = Find<TowerUpgradeButton>(IsOnOffer);
    Spotlight(row.GetObject(), row.OnClick, Spot::Suggest);
    co_await WaitForSpotlight();
    ReportStep(2);
    Complete();
}

bool UpgradeWeaponObjective::IsDue() const {
    return IsOn("BattleScreen") && Profile<LevelProfile>().CurrentLevel() >= kFirstWeaponLessonLevel &&
           HasBoughtFirstWeapon() && CanAffordUpgrade();
}

bool UpgradeWeaponObjective::CanAffordUpgrade() const {
    const WeaponUpgrade* upgrade = towerUpgrade->GetWeaponUpgrade(WeaponName::FlameThrower);
    // Without upgrade data there is no price to compare, so the lesson does not come up.
    if (!upgrade) return false;
    const auto& weapons = Profile<WeaponProfile>();
    // Only one stock is compared: when the upgrade asks for chips, a shortage of gears does not
    // matter, and the other way round.
    return upgrade->IsChipNeedForUpgrade(1) ? weapons.ChipCount(ChipType::FlameChips) >= upgrade->upgradeChipPrice
                                            : weapons.Gears() >= upgrade->upgradePrice;
}

Routine UpgradeWeaponObjective::Route() {
    BlockPopups();
    co_await OpenTab({"Footer/Weapon", &NavigationBar::TglWeapon, "WeaponScreen"});
    ReportStep(1);

    // The card opens a popup, and the wait below would end in a cancel if it were still blocked.
    UnblockPopups();
    WeaponCardButton& card = Find<WeaponCardButton>(IsFlameThrower);
    Spotlight(card.GetObject(), card.OnClick, Spot::Insist);
    co_await WaitForPopup("WeaponUpgradePopUp");
    ReportStep(2);

    SuggestButtonOf(Find<WeaponUpgradePopUp>(), "UpgradeButton");
    co_await WaitForSpotlight();
    screenManager->CloseCurrentPopup();
    Complete();
    ReportStep(3);
}

bool ShopInterviewObjective::IsDue() const {
    // Either is enough: stage 3 on level 0 passes, and so does level 1 at stage 0.
    const bool hasComeFar = Profile<RecordProfile>().HighestStageIndexOfLevel() >= kFirstShopLessonStage ||
                            Profile<LevelProfile>().CurrentLevel() >= kFirstShopLessonLevel;
    // A player who has not come that far is still led to the shop once energy runs out, provided
    // the first weapon is bought.
    return IsOn("BattleScreen") && (hasComeFar || (HasBoughtFirstWeapon() && IsOutOfEnergy()));
}

bool ShopInterviewObjective::IsOutOfEnergy() const {
    return Profile<TowerStructureProfile>().Energy <= 0;
}

/// Nothing has to be bought, so the lesson is over while its last spotlight still shows.
Routine ShopInterviewObjective::Route() {
    BlockPopups();
    co_await OpenTab({"Footer/Shop", &NavigationBar::TglShop, "ShopScreen"});

    // Asked again on arrival rather than carried over from IsDue, as a player who has come far may
    // be here with energy left.
    if (IsOutOfEnergy()) {
        Toggle& topUp = Find<Toggle>(Named("TopUpButton"));
        Spotlight(topUp.GetObject(), topUp, Spot::Suggest);
    } else {
        // No event is passed, so this route adds no handler to take the spotlight down. A chest
        // without that child cancels the lesson.
        Spotlight(Require(Find<CommonChest>().GetObject().FindChild("Buttons/BuyButton")), Spot::Suggest);
    }
    ReportStep(1);
    Complete();
}

}  // namespace pellowin

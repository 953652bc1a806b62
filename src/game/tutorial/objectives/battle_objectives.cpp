/*
 * Defines four battle lessons, each split into a test of whether it is due and a route that plays
 * it. The tests read the tower's profile and compare gold or energy with what the step needs. The
 * routes block popups, put a spotlight on one button, wait, then complete and report step 1. The
 * weapon lesson also depends on the record of the block lesson.
 */
#include "game/tutorial/objectives/battle_objectives.h"

#include <algorithm>

#include "game/data/balance/i_tower_upgrade_data.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/ui/battle/prepare/play_button.h"
#include "game/ui/battle/prepare/purchase_buttons.h"

namespace pellowin {
namespace {

/// By the curve's own value, not the whole price that is charged.
bool CanAfford(const TowerStructureProfile& structure, const Curve& price, std::int64_t level) {
    // The price is compared as a double and equality passes: 50 gold affords a curve value of 50,
    // but not 50.5.
    return ValueAt(price, level) <= static_cast<double>(structure.Gold());
}

bool IsBare(const std::shared_ptr<TowerBlockData>& block) {
    return block->WeaponData.WeaponName == WeaponName::Empty;
}

}  // namespace

/// Without energy the button starts nothing, and the spotlight could never be left.
bool FirstStartGameObjective::IsDue() const {
    return IsOn("BattleScreen") && Profile<TowerStructureProfile>().Energy > 0;
}

Routine FirstStartGameObjective::Route() {
    BlockPopups();
    PlayButton& play = Find<PlayButton>();
    Spotlight(play.GetObject(), play.OnClick, Spot::Insist);
    // Waits for the run's screen rather than for the spotlight to go, so the lesson completes only
    // once the run has opened.
    co_await WaitForScreen("InGameScreen");
    Complete();
    ReportStep(1);
}

bool BuyFirstBlockObjective::IsDue() const {
    const auto& structure = Profile<TowerStructureProfile>();
    // Level 0 is the curve's entry for the first block, which is why the tower must still have
    // none.
    return IsOn("BattleScreen") && structure.Blocks.empty() &&
           CanAfford(structure, towerUpgrade->GetBlockUpgradeData().InGameUpgradePrice, 0);
}

Routine BuyFirstBlockObjective::Route() {
    BlockPopups();
    BuyBlockButton& buy = Find<BuyBlockButton>();
    Spotlight(buy.GetObject().Child(0), buy.OnClick, Spot::Suggest);
    // A popup that is still loading would cover the button, but the one that the first block brings must show.
    co_await Settle();
    // Must come before the wait below, or the popup brought by the purchase would be held back.
    UnblockPopups();
    co_await WaitForSpotlightBriefly();
    Complete();
    ReportStep(1);
}

bool BuyFirstWeaponObjective::IsDue() const {
    const auto& structure = Profile<TowerStructureProfile>();
    // An empty weapon list falls back to `Saw`; otherwise the first entry sets the price to check.
    const WeaponName first = structure.WeaponForThisLevel.empty() ? WeaponName::Saw : structure.GetWeaponName(0);
    const TowerWeaponUpgradeData* prices = towerUpgrade->GetWeaponUpgradeData(first);
    // The test of `prices` stands before its dereference, so a weapon without upgrade data leaves
    // the lesson not due.
    return IsOn("BattleScreen") && IsRecorded("BuyFirstBlockObjective") &&
           std::ranges::any_of(structure.Blocks, IsBare) && prices &&
           CanAfford(structure, prices->InGameUpgradePrice, 0);
}

Routine BuyFirstWeaponObjective::Route() {
    BlockPopups();
    BuyWeaponButton& buy = Find<BuyWeaponButton>();
    Spotlight(buy.GetObject(), buy.OnClick, Spot::Suggest);
    co_await WaitForSpotlightBriefly();
    Complete();
    ReportStep(1);
}

bool BuyFirstPowerObjective::IsDue() const {
    const auto& structure = Profile<TowerStructureProfile>();
    // Power is priced by the level to be reached: at level 3 the curve is read at 4. Widening
    // first keeps the addition in 64 bits.
    const std::int64_t nextLevel = std::int64_t{structure.PowerData.Level} + 1;
    return IsOn("BattleScreen") && CanAfford(structure, towerUpgrade->GetPowerUpgradeData().UpgradePrice, nextLevel);
}

Routine BuyFirstPowerObjective::Route() {
    BlockPopups();
    PowerUpgradeButton& buy = Find<PowerUpgradeButton>();
    Spotlight(buy.GetObject().Child(0), buy.OnClick, Spot::Suggest);
    co_await WaitForSpotlightBriefly();
    Complete();
    ReportStep(1);
}

}  // namespace pellowin

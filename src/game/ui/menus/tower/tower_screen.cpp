/*
 * Shows the tower's stats, its progress through a band of levels and the list of levels, and
 * passes upgrades to the tower service. OnCreate injects the services and OnStart registers
 * OnReady, which fetches the tower profile, wires the list and subscribes StateHasChanged to the
 * profile. Each change redraws the stats and requests the rows, which feed first the milestones
 * and then the list; the list's answer to new rows is a scroll to the current level. A tap on a
 * row comes back through Upgrade.
 */
#include "game/ui/menus/tower/tower_screen.h"

#include "core/log.h"
#include "core/number_format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/tower_profile.h"
#include "game/data/profiles/tutorial_profile.h"
#include "game/device/localization/localize.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/screens/i_screen_manager.h"
#include "game/ui/menus/tower/progress_bar.h"
#include "game/ui/widgets/currency_holder.h"

namespace pellowin {
namespace {

// Milestones sit at multiples of this number, and the progress bar uses it as its cycle.
constexpr int kLevelsPerBand = 10;
constexpr Seconds kScrollTime = 0.5f;

// Takes a fraction, not a percentage: 0.125 is scaled to 12.5 before it is formatted.
void ShowPercent(const Ref<Text>& label, float share) {
    if (label) label->SetText(FormatDecimal(share * 100, 0, 2) + '%');
}

}  // namespace

void TowerScreen::Milestone::Fields(FieldList& fields) {
    fields.Add("image", image).Required();
    fields.Add("label", label).Required();
}

void TowerScreen::Milestone::Show(const std::vector<TowerUpgradeItemData>& rows, int level) const {
    // Levels count from 1 and rows from 0, so level 10 reads rows[9]. Level 0, the left end of the
    // first band, has no row.
    const bool exists = level >= 1 && level <= std::ssize(rows);
    image->GetObject().SetActive(exists);
    if (!exists) return;
    image->SetSprite(rows[level - 1].icon);
    label->SetText(Localize("TEXT_LEVEL_LABLE") + std::to_string(level));
}

void TowerScreen::Fields(FieldList& fields) {
    fields.Add("runeHolder", runeHolder).Required();
    fields.Add("infoButton", infoButton).Required();
    fields.Add("blocks", blocks).Required();
    fields.Add("hpStat", hpStat);
    fields.Add("atkStat", atkStat);
    fields.Add("defStat", defStat);
    fields.Add("critDMGStat", critDMGStat);
    fields.Add("critChanceStat", critChanceStat);
    fields.Add("chanceToBlockStat", chanceToBlockStat);
    fields.Add("heroDEFStat", heroDEFStat);
    fields.Add("progressBar", progressBar).Required();
    fields.Add("leftMilestone", leftMilestone).Required();
    fields.Add("rightMilestone", rightMilestone).Required();
    fields.Add("list", list).Required();
}

void TowerScreen::StateHasChanged() {
    runeHolder->SetAmount(static_cast<float>(towerProfile->Runes()));
    ShowStats();
    towerService->GetTowerUpgradeItemDatas({this, [this](const std::vector<TowerUpgradeItemData>& rows) {
                                                SetProgressPlaceHolders(rows);
                                                list->SetData(rows);
                                            }});
    // With a cycle of 10 the bar divides by 8, and its clamped share puts the fill between 0.34
    // and 0.66.
    progressBar->SetProgressByLevel(towerProfile->Level(), kLevelsPerBand);
}

void TowerScreen::OnCreate() {
    Bootstrapper::Inject(this, profileManager, towerService, screenManager, eventBus);
}

/// Not at creation: the list must be there to take its rows.
void TowerScreen::OnStart() {
    Bootstrapper::OnReadyAddListener(this, &TowerScreen::OnReady);
}

void TowerScreen::OnDestroy() {
    // The pointer is still null if the screen goes before OnCreate has injected it.
    if (profileManager) profileManager->SaveAll();
}

void TowerScreen::OnReady() {
    towerProfile = profileManager->Get<TowerProfile>();
    infoButton->onClick.Add(this, [this] {
        eventBus->Publish(BusKeys::OnInfoClicked);
        screenManager->ShowPopup("BlocksPopup");
    });
    eventBus->Publish(BusKeys::TowerScreenOpened);
    // Set before rows are bound, because each row takes its own copy of this action when it is
    // bound; a row bound earlier would hold an empty one.
    list->onClick = WhileAlive(this, [this] { Upgrade(); });
    // The row of a level is one below it: at level 10 the list scrolls to index 9. Level 0 gives
    // -1, which SmoothScrollTo ignores.
    list->OnItemsSet.Add(this, [this] { list->SmoothScrollTo(SaturatingAdd(towerProfile->Level(), -1), kScrollTime); });
    towerProfile->OnChanged.Add(this, &TowerScreen::StateHasChanged);
}

void TowerScreen::ShowStats() const {
    blocks->SetText(std::to_string(towerProfile->Blocks()));
    ShowPercent(hpStat, towerProfile->HP());
    ShowPercent(atkStat, towerProfile->ATK());
    ShowPercent(defStat, towerProfile->DEF());
    ShowPercent(critDMGStat, towerProfile->CRIT_DMG());
    ShowPercent(critChanceStat, towerProfile->CRIT_CHANCE());
    ShowPercent(chanceToBlockStat, towerProfile->CHANCE_TO_BLOCK_DMG());
    ShowPercent(heroDEFStat, towerProfile->HERO_DEF());
}

void TowerScreen::SetProgressPlaceHolders(const std::vector<TowerUpgradeItemData>& rows) const {
    Log::Info("SetProgressPlaceHolders");
    // The method still goes on, since without rows the lines below hide both milestones.
    if (rows.empty()) Log::Warning("SetProgressPlaceHolders failed: data list is empty.");
    // Integer division finds the band: level 27 of 50 gives 2, with milestones at 20 and 30. At
    // level 50 of 50 the band is 5, so the left shows 50 and the right, 60, has no row and is
    // hidden. The clamp keeps a level beyond the rows at the last one.
    const int band = Clamp(towerProfile->Level(), 0, static_cast<int>(rows.size())) / kLevelsPerBand;
    leftMilestone.Show(rows, band * kLevelsPerBand);
    rightMilestone.Show(rows, (band + 1) * kLevelsPerBand);
}

void TowerScreen::Upgrade() {
    // Goes out before the service is asked, so it reports the tap and not a purchase.
    eventBus->Publish(BusKeys::TowerUpgradeClicked);
    towerService->UpgradeTower();
    profileManager->Get<TutorialProfile>()->Compelete("UpgradeTowerObjective");
}

}  // namespace pellowin

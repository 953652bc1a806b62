/*
 * Keeps the tower preparation screen in step with the profiles and turns its taps and drags into
 * service calls. A profile change leads to OnStateChanged, which redraws the top bar, the buy
 * button and one row for each block. Rows are pooled and tied to blocks through towerFloors.
 * During a drag the rows are sorted at intervals by height, and the drop writes the final order to
 * the profile. Init must run before anything else touches the profiles.
 */
#include "game/ui/battle/prepare/battle_screen.h"

#include "core/lists.h"
#include "core/stable_sort.h"
#include "engine/assets/template.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "game/contracts/i_game_service.h"
#include "game/contracts/i_tower_structure_service.h"
#include "game/contracts/i_weapon_service.h"
#include "game/data/balance/i_tower_upgrade_data.h"
#include "game/data/definitions/weapon_so.h"
#include "game/data/profiles/hero_profile.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/record_profile.h"
#include "game/data/profiles/tower_profile.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/screens/i_screen_manager.h"
#include "game/ui/battle/prepare/play_button.h"
#include "game/ui/battle/prepare/tower_floor_ui.h"
#include "game/ui/widgets/currency_holder.h"

namespace pellowin {
namespace {

/// Of dragging, between two sorts of the rows.
constexpr Seconds kReorderPeriod = 0.1f;

}  // namespace

void BattleScreen::Fields(FieldList& fields) {
    fields.Add("powerUpgradeButton", powerUpgradeButton).Required();
    fields.Add("coinHolder", coinHolder).Required();
    fields.Add("gemHolder", gemHolder).Required();
    fields.Add("levelScreenButton", levelScreenButton).Required();
    fields.Add("buyBlockButton", buyBlockButton).Required();
    fields.Add("cellFloor", cellFloor).Required();
    fields.Add("playButton", playButton).Required();
    fields.Add("canvasGroup", canvasGroup);
}

void BattleScreen::OnCreate() {
    if (!canvasGroup) canvasGroup = GetObject().GetInChildren<CanvasGroup>();
    // This row is only the template that TakeFromPool clones. It stays hidden, and FloorOf
    // switches on the rows in use.
    cellFloor->GetObject().SetActive(false);
    Bootstrapper::Inject(this, profileManager, towerStructureService, weaponService, gameService, towerUpgradeData,
                         screenManager, eventBus);
    Bootstrapper::OnReadyAddListener(this, &BattleScreen::Init);
}

void BattleScreen::Init() {
    towerStructureProfile = profileManager->Get<TowerStructureProfile>();
    towerProfile = profileManager->Get<TowerProfile>();
    heroProfile = profileManager->Get<HeroProfile>();
    recordProfile = profileManager->Get<RecordProfile>();
    isInited = true;

    WireControls();
    towerStructureProfile->onChanged.Add(this, &BattleScreen::OnStateChanged);
    towerProfile->onChanged.Add(this, &BattleScreen::OnStateChanged);
    heroProfile->onChanged.Add(this, &BattleScreen::OnStateChanged);
    gameService->OnIsPlayingChanged.Add(this, [this](bool isPlaying) { GetObject().SetActive(!isPlaying); });
    // At start-up the screen is up before the services are.
    if (IsRunning()) OnEnable();
}

void BattleScreen::OnEnable() {
    // Until Init has run, the profile pointers are not set. Init makes up for a call that was
    // turned away here by calling OnEnable itself.
    if (!isInited) return;
    OnStateChanged();
    towerStructureService->OfferPendingPerkChoice();
}

void BattleScreen::WireControls() {
    powerUpgradeButton->OnClick.Add(this, [this] {
        eventBus->Publish(BusKeys::PowerUpgradeClicked);
        towerStructureService->UpgradePowerGenerator();
    });
    playButton->OnClick.Add(this, [this] {
        eventBus->Publish(BusKeys::PlayButtonClicked);
        gameService->StartPlay();
    });
    levelScreenButton->onClick.Add(this, [this] {
        eventBus->Publish(BusKeys::LevelScreenClicked);
        screenManager->ShowPopup("LevelScreen");
    });
    buyBlockButton->OnClick.Add(this, &BattleScreen::BuyBlock);
}

void BattleScreen::BuyBlock() {
    // Handed to AddBlock as a callback. The first-time flag is cleared before the popup is shown,
    // so later purchases do not bring it up again.
    const auto showFirstWeapons = [this] {
        if (!recordProfile->IsFirstTime()) return;
        recordProfile->SetIsFirstTime(false);
        screenManager->ShowPopup("WeaponRandomPopUp");
    };
    towerStructureService->AddBlock({this, showFirstWeapons});
}

void BattleScreen::OnStateChanged() {
    // Outdates the weapon data requests of earlier refreshes, whose answers RefreshWeaponSlot then
    // drops.
    ++stateVersion;
    RefreshTopBar();

    const TowerBlockList& blocks = towerStructureProfile->Blocks;
    const int blockPrice = towerStructureService->GetBlockBuyPrice();
    // With a limit of 4, the button shows at 3 blocks and is gone at 4. Too little gold only
    // disables it.
    buyBlockButton->GetObject().SetActive(std::ssize(blocks) < towerProfile->Blocks());
    buyBlockButton->Init(blockPrice);
    buyBlockButton->SetInteractable(towerStructureProfile->Gold() >= blockPrice);

    // Comes before the loop, so that FloorOf can reuse the freed rows in the same pass.
    ReleaseUnusedFloors();
    for (int i = 0; i < std::ssize(blocks); ++i) {
        TowerFloorUI& row = FloorOf(blocks[i]);
        // Moving each row to the end in turn leaves the rows in block order, whatever their order
        // was. The buy button goes last, after the loop.
        row.GetObject().SetAsLastSibling();
        // The handlers of the row read this index at the time of a tap, so it must follow each
        // change of order.
        row.TowerBlockDragHandler->BlockIndex = i;
        RefreshFloorUI(row, *blocks[i]);
    }
    buyBlockButton->GetObject().SetAsLastSibling();
}

void BattleScreen::RefreshTopBar() {
    const int gold = towerStructureProfile->Gold();
    const PowerData& power = towerStructureProfile->PowerData;
    const int price = towerStructureService->GetPowerUpgradePrice(power.Level);
    powerUpgradeButton->Init(power.Rate, price);
    powerUpgradeButton->SetInteractable(gold >= price);
    coinHolder->SetAmount(static_cast<float>(gold));
    gemHolder->SetAmount(static_cast<float>(heroProfile->Gems()));
}

void BattleScreen::ReleaseUnusedFloors() {
    // Blocks are matched by their shared pointer, not by their contents. A block replaced by an
    // equal copy loses its row and gets another.
    const auto isUnused = [this](const Floor& floor) { return !Contains(towerStructureProfile->Blocks, floor.block); };
    for (const Floor& floor : towerFloors) {
        if (!isUnused(floor)) continue;
        floor.row->GetObject().SetActive(false);
        floorPool.push_back(floor.row);
    }
    // The rows are pooled in the loop above first, because erasing the entries drops the link to
    // them.
    std::erase_if(towerFloors, isUnused);
}

TowerFloorUI& BattleScreen::FloorOf(const std::shared_ptr<TowerBlockData>& block) {
    // A block keeps its row for as long as it is in the list, even when its index changes, so a
    // refresh does not swap rows about.
    if (const Floor* floor = FindRow(towerFloors, block, &Floor::block)) return *floor->row;
    TowerFloorUI& row = TakeFromPool();
    towerFloors.push_back({block, &row});
    row.GetObject().SetActive(true);
    // ShowControls switches this off while a row is dragged, so a row from the pool may still have
    // it hidden.
    row.Visual->SetActive(true);
    return row;
}

TowerFloorUI& BattleScreen::TakeFromPool() {
    if (floorPool.empty()) {
        Object& cell = cellFloor->GetObject();
        TowerFloorUI& row = Instantiate(cell, cell.Parent()).Require<TowerFloorUI>();
        // Only new rows are bound. A pooled row still has its handlers, and binding it again would
        // make one tap act twice.
        BindFloor(row);
        return row;
    }
    TowerFloorUI& row = *floorPool.back();
    floorPool.pop_back();
    return row;
}

/// Once for the life of a row: its handle knows which block it stands for at the time of a tap.
void BattleScreen::BindFloor(TowerFloorUI& row) {
    TowerBlockDragHandler& handle = *row.TowerBlockDragHandler;
    row.BlockUpgradeButton->OnClick.Add(this, [&] { towerStructureService->UpgradeBlock(handle.BlockIndex); });
    row.WeaponUpgradeButton->OnClick.Add(this, [&] { towerStructureService->UpgradeBlockWeapon(handle.BlockIndex); });
    for (int slot = 0; slot < TowerFloorUI::kWeaponSlots; ++slot) {
        // The slot is copied, since the loop variable is gone by the time of a tap. The handle is
        // held by reference, so its index is current.
        row.WeaponSlot(slot).OnClick.Add(this,
                                         [&, slot] { towerStructureService->SetBlockWeapon(handle.BlockIndex, slot); });
    }

    handle.OnBlockBeginDrag.Add(this, [&](int index) {
        towerStructureService->BlockBeginDrag(index);
        ShowControls(row, false);
    });
    // Only marks the order as stale. OnFrameEnd does the sorting, so many drag events in a frame
    // cost one sort at most.
    handle.OnBlockDrag.Add(this, [this] { isSortedChanged = true; });
    handle.OnBlockEndDrag.Add(this, [&](int index, Vec3) {
        towerStructureService->BlockEndDrag(index);
        // Also drops a sort still waiting for OnFrameEnd, as SaveBlockOrder sorts the rows anyway.
        ShowControls(row, true);
        SaveBlockOrder();
    });
    handle.OnBlockRemoved.Add(this, [&](int index) {
        // The controls come back while the row still stands for this block. Removing the block may
        // send the row to the pool.
        ShowControls(row, true);
        towerStructureService->RemoveBlock(index);
    });
}

void BattleScreen::RefreshFloorUI(TowerFloorUI& row, const TowerBlockData& block) {
    const int gold = towerStructureProfile->Gold();
    const BlockUpgradeOffer next = towerStructureService->GetBlockBuyUpgradeData(block.Level + 1);
    // The last argument is true when the gold is enough. The weapon button below takes the
    // opposite, true when it is not.
    row.BlockUpgradeButton->Init(next.level, next.hp, next.price, block.Level, gold >= next.price);

    const TowerWeaponData& weapon = block.WeaponData;
    const bool isArmed = weapon.WeaponName != WeaponName::Empty;
    // A row shows either the upgrade button of its weapon or the slots to buy one, never both.
    row.WeaponUpgradeButton->GetObject().SetActive(isArmed);
    row.BuyWeapons->SetActive(!isArmed);
    if (isArmed) {
        const WeaponUpgradeOffer offer =
            towerStructureService->GetWeaponUpgradeData(weapon.WeaponName, weapon.Level + 1);
        row.WeaponUpgradeButton->Init(offer.tier, offer.damage, offer.price, weapon.Level, gold < offer.price,
                                      weapon.IsEvo());
    } else {
        for (int slot = 0; slot < TowerFloorUI::kWeaponSlots; ++slot) RefreshWeaponSlot(row, slot);
    }
}

void BattleScreen::RefreshWeaponSlot(TowerFloorUI& row, int slot) {
    BuyWeaponButton& button = row.WeaponSlot(slot);
    // There may be fewer weapons on offer than slots. A slot past the end looks up the empty name,
    // and a slot without prices is hidden.
    const bool isOffered = slot < std::ssize(towerStructureProfile->WeaponForThisLevel);
    const WeaponName name = isOffered ? towerStructureProfile->GetWeaponName(slot) : WeaponName::Empty;
    const TowerWeaponUpgradeData* prices = towerUpgradeData->GetWeaponUpgradeData(name);
    button.GetObject().SetActive(prices != nullptr);
    if (!prices) return;

    // The price is the curve's value at 0, cut down to a whole number: 49.9 becomes 49.
    const int price = TruncateToInt(prices->InGameUpgradePrice.Evaluate(0));
    const auto fill = [this, &button, price, version = stateVersion](const WeaponSO* weapon) {
        // The answer may come after the state has moved on. One asked for at version 7 is ignored
        // at version 8, when the row may stand for another block. The gold is read on arrival,
        // while the price is the one from the request.
        if (!weapon || version != stateVersion) return;
        button.init(weapon->icon, price);
        button.SetInteractble(towerStructureProfile->Gold() >= price);
    };
    weaponService->GetWeaponData(name, {this, fill});
}

void BattleScreen::ShowControls(TowerFloorUI& draggedRow, bool isShown) {
    canvasGroup->SetAlpha(isShown ? 1 : 0);
    canvasGroup->SetInteractable(isShown);
    draggedRow.Visual->SetActive(isShown);
    // Each drag starts with a full period ahead of it, and no sort is left over from the one
    // before.
    isSortedChanged = false;
    timerReorder = 0;
}

void BattleScreen::OnFrameEnd() {
    if (!isSortedChanged) return;
    // Time counts only while a sort is due. At 0.03 s a frame the sum runs 0.03, 0.06, 0.09, 0.12,
    // so the rows are sorted in the fourth frame. The flag stays set until then, even if the
    // handle rests.
    timerReorder += Time::Delta();
    if (timerReorder < kReorderPeriod) return;
    isSortedChanged = false;
    timerReorder = 0;
    towerStructureService->BlockSortChanged(SortFloorsByHeight());
}

TowerBlockList BattleScreen::SortFloorsByHeight() {
    // Sorts towerFloors itself by the height of the drag handles, and rows at the same height keep
    // their order. The loop below brings the siblings and the returned list into that order, but
    // the profile is left to the caller.
    StableSort(towerFloors,
               [](const Floor& floor) { return floor.row->TowerBlockDragHandler->GetObject().Position().y; });
    TowerBlockList blocks;
    for (const Floor& floor : towerFloors) {
        floor.row->GetObject().SetAsLastSibling();
        blocks.push_back(floor.block);
    }
    buyBlockButton->GetObject().SetAsLastSibling();
    return blocks;
}

void BattleScreen::SaveBlockOrder() {
    // The profile takes the new order only here, on the drop. It is stored before the
    // notifications, so that listeners read the new list, and saved after them.
    towerStructureProfile->Blocks = SortFloorsByHeight();
    towerStructureProfile->StateHasChanged();
    towerStructureProfile->TowerUIChanged();
    towerStructureProfile->TowerVisualChanged();
    profileManager->Save(*towerStructureProfile, false);
}

}  // namespace pellowin

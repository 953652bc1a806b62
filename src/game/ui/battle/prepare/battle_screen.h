#pragma once

#include <memory>
#include <vector>

#include "game/data/profiles/tower_block_data.h"
#include "game/frame/screens/screen.h"

namespace pellowin {

class Button;
class BuyBlockButton;
class CanvasGroup;
class CurrencyHolder;
class HeroProfile;
class IEventBus;
class IGameService;
class IPlayerProfileManager;
class IScreenManager;
class ITowerStructureService;
class ITowerUpgradeData;
class IWeaponService;
class PlayButton;
class PowerUpgradeButton;
class RecordProfile;
class TowerFloorUI;
class TowerProfile;
class TowerStructureProfile;

/// The screen between runs, on which the player builds the tower: a row of controls for each block, the generator and
/// Play. It passes every purchase to a service, and redraws only when a profile announces a change.
class BattleScreen final : public Screen {
public:
    std::string_view Name() const override { return "BattleScreen"; }
    void Fields(FieldList& fields) override;

private:
    struct Floor {
        std::shared_ptr<TowerBlockData> block;
        Ref<TowerFloorUI> row;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnFrameEnd() override;

    void Init();
    void WireControls();
    void BuyBlock();

    void OnStateChanged();
    void RefreshTopBar();
    void ReleaseUnusedFloors();
    TowerFloorUI& FloorOf(const std::shared_ptr<TowerBlockData>& block);
    TowerFloorUI& TakeFromPool();
    void BindFloor(TowerFloorUI& row);
    void RefreshFloorUI(TowerFloorUI& row, const TowerBlockData& block);
    void RefreshWeaponSlot(TowerFloorUI& row, int slot);

    /// While a block is dragged, the controls give way to the tower and the remove target.
    void ShowControls(TowerFloorUI& draggedRow, bool isShown);
    /// Puts the rows in the order of their handles' heights, and answers their blocks from the bottom up.
    TowerBlockList SortFloorsByHeight();
    void SaveBlockOrder();

    Ref<PowerUpgradeButton> powerUpgradeButton;
    Ref<CurrencyHolder> coinHolder;
    Ref<CurrencyHolder> gemHolder;
    Ref<Button> levelScreenButton;
    Ref<BuyBlockButton> buyBlockButton;
    /// The hidden row of which the others are copies.
    Ref<TowerFloorUI> cellFloor;
    Ref<PlayButton> playButton;
    Ref<CanvasGroup> canvasGroup;

    IPlayerProfileManager* profileManager = nullptr;
    ITowerStructureService* towerStructureService = nullptr;
    IWeaponService* weaponService = nullptr;
    IGameService* gameService = nullptr;
    ITowerUpgradeData* towerUpgradeData = nullptr;
    IScreenManager* screenManager = nullptr;
    IEventBus* eventBus = nullptr;
    TowerStructureProfile* towerStructureProfile = nullptr;
    TowerProfile* towerProfile = nullptr;
    HeroProfile* heroProfile = nullptr;
    RecordProfile* recordProfile = nullptr;

    std::vector<Floor> towerFloors;
    std::vector<Ref<TowerFloorUI>> floorPool;
    /// Counts the redraws, so that a late answer to an earlier one is dropped.
    int stateVersion = 0;
    bool isInited = false;
    bool isSortedChanged = false;
    Seconds timerReorder = 0;
};

}  // namespace pellowin

#pragma once

#include "engine/scene/routine.h"
#include "game/contracts/i_game_service.h"
#include "game/data/balance/reward_item_data.h"
#include "game/frame/screens/popup.h"

namespace pellowin {

class IEventBus;
class ILogger;
class IPlayerProfileManager;
class IRewardSystem;
class IScreenManager;
class ITowerUpgradeData;

/// Leads the player from the end of a run back to the menus, through the popups that its reason calls for.
/// Whatever fails on the way, the run's coins are banked, once, and the run is closed.
class RunEnding final : public Tracked {
public:
    struct Services {
        IGameService& game;
        IPlayerProfileManager& profiles;
        IScreenManager& screens;
        IRewardSystem& rewards;
        IEventBus& eventBus;
        ITowerUpgradeData& upgradeData;
        ILogger& logger;
    };

    /// `onClosed` takes the game out of the run.
    RunEnding(Services services, std::function<void()> onClosed) : services(services), onClosed(std::move(onClosed)) {}

    void Begin(EndGameReason reason);
    /// From `Begin` until the run is closed.
    bool IsUnderWay() const { return isUnderWay; }
    /// Ends a lesson that blocks popups, ahead of one that the run cannot go on without.
    void ClearTheWayForPopups();

private:
    using Step = void (RunEnding::*)();

    Routine AfterLookingOn(Step next);
    void Attempt(const std::function<void()>& step);
    void ShowPopup(std::string_view name, PopupParameters parameters, Step next);

    void GrantLevelReward();
    void ShowReward(const RewardCells* cells);
    void ShowBackpack();
    void ShowLevelRoad();

    void OfferCoins();
    void BankAndLeave();
    void Close();

    Services services;
    std::function<void()> onClosed;
    bool isUnderWay = false;
    bool hasBanked = false;
};

}  // namespace pellowin

/*
 * Turns a chest id and a count into granted rewards and a popup. The public TryOpen methods differ
 * in how they are paid, and meet in Open, which does the granting, saving and showing.
 */
#pragma once

#include "engine/scene/routine.h"
#include "game/contracts/i_chest_service.h"
#include "game/data/balance/catalogs.h"
#include "game/economy/rewards/reward_granter.h"

namespace pellowin {

/// Opens chests. The price, the contents and the pity counters reach the disk together, before the popup shows.
class ChestService final : public IChestService, public Tracked {
public:
    ChestService(IPlayerProfileManager& profileManager, IResourceManager& resources, IScreenManager& screens,
                 const ChestCatalog& catalog, IEventBus& eventBus, const RewardRepository& repository, ILogger& logger);

    bool CanOpenChest(std::string_view chestId, int count = 1) const override;
    void TryOpenMultiple(std::string_view chestId, int count, bool isByAd) override;
    void TryOpenMultipleMidGame(std::string_view chestId, int count) override;
    bool CanOpenChestWithKey(std::string_view chestId, int count = 1) const override;
    void TryOpenMultipleWithKey(std::string_view chestId, int count) override;

    /// Where the record profile keeps the miss counters of that kind of chest.
    static std::string GetChestPityScopeKey(const ChestRewardData& chest);

private:
    // Decides what follows an opening: Bought refreshes the current screen, Bought and Ad offer
    // another purchase, and Run does neither.
    enum class Source { Bought, Ad, Run };

    // Null for a count below 1, without a message; an unknown id is logged.
    const ChestRewardData* FindOrReport(std::string_view chestId, int count) const;
    const ChestRewardData* FindOpenable(std::string_view chestId, int count) const;
    void Open(const ChestRewardData& chest, int count, Source source);
    void GrantFixedRewards(const ChestRewardData& chest, RewardCells& cells);
    // Null if the chest lists no rewards. Otherwise the result points into `chest` and lives no
    // longer than it.
    const ChestReward* Draw(const ChestRewardData& chest);
    void GrantDrawn(const ChestReward& reward, RewardCells& cells);
    void GrantHeroItem(int id, RewardCells& cells);
    void ShowContents(const ChestRewardData& chest, RewardCells cells, bool canBuyAgain);
    Routine ResumeTutorialWithoutPopup();
    void ResumeTutorial();

    // Has to stay above `granter`, which is constructed from it, because members are initialised
    // in the order of declaration.
    PlayerProfiles profiles;
    IResourceManager& resources;
    IScreenManager& screens;
    const ChestCatalog& catalog;
    IEventBus& eventBus;
    RewardGranter granter;
    RoutineHandle popupWatch;
};

}  // namespace pellowin

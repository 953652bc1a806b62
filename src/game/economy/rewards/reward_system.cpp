/*
 * Finds a reward, pays out its rows and answers by callback. Both public grant calls run their
 * work through Attempt and pay through ApplyReward, which hands each row to the granter and then
 * adds any hero item the row stands for. A failure is answered with onFaild, and onDone runs only
 * after the work has succeeded.
 */
#include "game/economy/rewards/reward_system.h"

#include "game/data/definitions/hero_item_so.h"
#include "game/frame/i_logger.h"
#include "game/frame/resources/i_resource_manager.h"

namespace pellowin {

RewardSystem::RewardSystem(IResourceManager& resources, const RewardRepository& repository,
                           IPlayerProfileManager& profileManager, IEventBus& eventBus, ILogger& logger)
    : profiles(profileManager),
      resources(resources),
      repository(repository),
      logger(logger),
      granter(profiles, repository, eventBus, logger) {}

/// False, after reporting it and answering `onFaild`, when `action` throws.
template <class Action>
bool RewardSystem::Attempt(const Reply<const std::exception&>& onFaild, Action action) {
    // Only exceptions derived from std::exception are caught. The result tells the caller whether
    // onDone may still run, so a failed grant is never answered with both callbacks.
    try {
        action();
        return true;
    } catch (const std::exception& exception) {
        logger.LogExeption(exception);
        onFaild(exception);
        return false;
    }
}

void RewardSystem::AddReward(const RewardPredicate& predicate, Reply<const RewardCells*> onDone,
                             Reply<const std::exception&> onFaild) {
    // Stays empty when no reward matches, and onDone then receives null. A reward that was found
    // but gave no cells is passed as an empty list instead. The pointer refers to this local, so
    // it is valid only during the callback.
    std::optional<RewardCells> cells;
    const auto grant = [&] {
        if (const RewardSO* reward = repository.FirstOrDefaultReward(predicate)) cells = ApplyReward(*reward);
    };
    // The callback runs outside Attempt, so an exception of its own does not lead to onFaild for a
    // reward that was already granted.
    if (Attempt(onFaild, grant)) logger.Try([&] { onDone(cells ? &*cells : nullptr); });
}

void RewardSystem::AddRewardSkipToBoss(Reply<> onDone, Reply<const std::exception&> onFaild) {
    constexpr int kEnergyCost = 3;
    const auto grant = [&] {
        const RewardSO* reward = GetSkipToBossReward();
        // A level without such a reward is not a failure: no energy is taken, nothing is saved,
        // and onDone still runs.
        if (!reward) return;
        ApplyReward(*reward);
        // The cost is taken after the reward, so energy from the reward helps to pay it. Raising
        // the balance to the cost first keeps the result from going below zero: 5 leaves 2, and 1
        // leaves 0.
        profiles.structure.Energy = std::max(profiles.structure.Energy, kEnergyCost) - kEnergyCost;
        profiles.store.SaveAll();
    };
    if (Attempt(onFaild, grant)) logger.Try(onDone);
}

const RewardSO* RewardSystem::GetSkipToBossReward() const {
    return repository.FirstOrDefaultSkipToBossReward(
        [this](const RewardQuery& query) { return query.GetIntValue("Level") == profiles.level.WrappedLevel(); });
}

RewardCells RewardSystem::ApplyReward(const RewardSO& reward) {
    RewardCells cells;
    std::vector<int> itemIDs;
    for (const RewardData& row : reward.rewards) {
        // Every row goes to both the granter and PickHeroItem, and its type decides which of them
        // acts.
        granter.Grant(row, cells);
        if (const std::optional<int> id = PickHeroItem(row.Type)) {
            profiles.hero.inventoryItemIDs.push_back(*id);
            itemIDs.push_back(*id);
        }
    }
    // The items are loaded together after the loop, so their cells follow those of the plain
    // amounts whatever the order of the rows.
    for (const auto& [entry, item] : resources.HeroItems().LoadAllNow(EntryWithAnyId(itemIDs))) {
        cells.push_back(item->RewardCell(1));
    }

    // Listeners are told once, when all rows are in, and so never see a half-paid reward through
    // these calls.
    profiles.structure.StateHasChanged();
    profiles.hero.StateHasChanged();
    profiles.tower.StateHasChanged();
    profiles.weapons.StateHasChanged();
    profiles.level.StateHasChanged();
    return cells;
}

std::optional<int> RewardSystem::PickHeroItem(RewardType type) const {
    switch (type) {
        case RewardType::Item_Common: return PickHeroItemOfGrade(1);
        case RewardType::Item_Great: return PickHeroItemOfGrade(2);
        case RewardType::Item_Excellent: return PickHeroItemOfGrade(3);
        case RewardType::Item_Rare: return PickHeroItemOfGrade(4);
        // This type stands for one named catalogue entry, so there is no draw. Without that entry
        // the row gives no item.
        case RewardType::GrenadeMolotovRare: {
            const ResourcesAddress* entry = resources.HeroItems().FirstOrDefault(EntryNamed("Grenade-Molotov-4"));
            return entry ? std::optional(entry->ID) : std::nullopt;
        }
        default: return std::nullopt;
    }
}

std::optional<int> RewardSystem::PickHeroItemOfGrade(int grade) const {
    const auto entries =
        resources.HeroItems().Where([=](const ResourcesAddress& entry) { return entry.GetInt("Grade") == grade; });
    // The draw below needs at least one entry, since an empty list has no valid index.
    if (entries.empty()) return std::nullopt;
    return entries[Random().Range(0, static_cast<int>(entries.size()))]->ID;
}

}  // namespace pellowin

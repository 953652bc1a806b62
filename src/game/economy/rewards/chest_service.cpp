/*
 * Sells, draws and hands out the contents of chests. Each TryOpen method finds the chest, settles
 * its kind of price and calls Open, which grants the fixed rewards, makes one draw per chest,
 * saves, notifies and shows the popup. The granted rewards travel along as cells, which the popup
 * finally receives. Drawing pauses the tutorial through the event bus, and ResumeTutorial lets it
 * go on once the popup is closed or turns out not to be showing.
 */
#include "game/economy/rewards/chest_service.h"

#include "core/lists.h"
#include "core/log.h"
#include "game/data/definitions/hero_item_so.h"
#include "game/economy/rewards/generic_pity_system.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/resources/i_resource_manager.h"
#include "game/frame/screens/i_screen_manager.h"

namespace pellowin {
namespace {

constexpr std::string_view kPopupName = "ChestRewardPopup";

// The offer price covers the whole purchase and is not multiplied: with a cost of 100 and an offer
// of 900, one chest costs 100 and ten cost 900.
int GemPrice(const ChestRewardData& chest, int count) {
    return count < 2 ? chest.gemCost : chest.gemOfferCost;
}

// Keys have no offer price: ten chests at 2 keys each take 20.
int KeyPrice(const ChestRewardData& chest, int count) {
    return SaturatingMultiply(count, chest.requiredKeyAmount);
}

// A reward without a key of its own gets one from its position, type and amount, so that two equal
// rewards still count their misses apart. Moving such a reward in the list or changing its amount
// gives it a new key, and its misses start again at 0.
std::string PityKeyOf(const ChestReward& reward, std::size_t index) {
    if (!Trim(reward.pityKey).empty()) return reward.pityKey;
    return fmt::format("{}_{}_{}", index, NameOf(reward.rewardType), reward.amount);
}

}  // namespace

ChestService::ChestService(IPlayerProfileManager& profileManager, IResourceManager& resources, IScreenManager& screens,
                           const ChestCatalog& catalog, IEventBus& eventBus, const RewardRepository& repository,
                           ILogger& logger)
    : profiles(profileManager),
      resources(resources),
      screens(screens),
      catalog(catalog),
      eventBus(eventBus),
      granter(profiles, repository, eventBus, logger) {}

bool ChestService::CanOpenChest(std::string_view chestId, int count) const {
    const ChestRewardData* chest = FindOrReport(chestId, count);
    return chest && profiles.hero.Gems() >= GemPrice(*chest, count);
}

bool ChestService::CanOpenChestWithKey(std::string_view chestId, int count) const {
    const ChestRewardData* chest = FindOrReport(chestId, count);
    if (!chest) return false;
    // Without this test, a chest that has no key type would go on to a key check that has no
    // meaning for it.
    if (chest->requiredKeyType == ChestKeyType::None) {
        Log::Warning("Chest '{}' does not have a required key type.", chestId);
        return false;
    }
    return profiles.hero.HasChestKeys(chest->requiredKeyType, KeyPrice(*chest, count));
}

void ChestService::TryOpenMultiple(std::string_view chestId, int count, bool isByAd) {
    const ChestRewardData* chest = FindOpenable(chestId, count);
    if (!chest) return;
    // An ad pays for the chests, so the gem check and the charge are both passed over.
    if (isByAd) return Open(*chest, count, Source::Ad);
    if (!CanOpenChest(chestId, count)) return Log::Warning("Not enough gems to open chest '{}' x{}.", chestId, count);
    profiles.AddToBalance(CurrencyType::Gems, -GemPrice(*chest, count));
    Open(*chest, count, Source::Bought);
}

void ChestService::TryOpenMultipleWithKey(std::string_view chestId, int count) {
    const ChestRewardData* chest = FindOpenable(chestId, count);
    if (!chest) return;
    if (!CanOpenChestWithKey(chestId, count)) {
        return Log::Warning("Not enough keys to open chest '{}' x{}.", chestId, count);
    }
    // The spending itself has the last word: nothing is opened unless the keys were really taken.
    if (!profiles.hero.TrySpendChestKeys(chest->requiredKeyType, KeyPrice(*chest, count))) {
        return Log::Warning("Failed to spend keys for chest '{}'.", chestId);
    }
    Open(*chest, count, Source::Bought);
}

void ChestService::TryOpenMultipleMidGame(std::string_view chestId, int count) {
    if (const ChestRewardData* chest = FindOpenable(chestId, count)) Open(*chest, count, Source::Run);
}

// Built from the product id alone, so paid, ad and run openings of one product advance the same
// counters.
std::string ChestService::GetChestPityScopeKey(const ChestRewardData& chest) {
    return "Chest_" + chest.productId;
}

const ChestRewardData* ChestService::FindOrReport(std::string_view chestId, int count) const {
    if (count < 1) return nullptr;
    const ChestRewardData* chest = catalog.Get(chestId);
    if (!chest) Log::Error("Chest not found: {}", chestId);
    return chest;
}

/// Also refuses a chest whose draw would fail, so that nobody pays for it.
const ChestRewardData* ChestService::FindOpenable(std::string_view chestId, int count) const {
    const ChestRewardData* chest = count < 1 ? nullptr : catalog.Get(chestId);
    // A chest with an empty reward list may still be opened for its fixed rewards; Draw then logs
    // an error and grants nothing.
    if (!chest || chest->rewards.empty()) return chest;
    // One positive chance is enough, because the roll itself leaves out the rewards without one.
    if (std::ranges::any_of(chest->rewards, [](const ChestReward& reward) { return reward.chance > 0; })) return chest;
    Log::Error("Chest '{}' was not opened. {}", chestId, GenericPitySystem::kNoChanceError);
    return nullptr;
}

void ChestService::Open(const ChestRewardData& chest, int count, Source source) {
    RewardCells cells;
    // Stands outside the loop: opening ten chests gives the fixed rewards once and makes ten
    // draws.
    GrantFixedRewards(chest, cells);
    for (int i = 0; i < count; ++i) {
        const ChestReward* drawn = Draw(chest);
        eventBus.Publish(BusKeys::TutorialManagerState, false);
        if (drawn) GrantDrawn(*drawn, cells);
    }
    // Must follow every grant and draw, since this one save covers the price, the items and the
    // changed counters. The notifications come after it.
    profiles.store.SaveAll();

    profiles.record.StateHasChanged();
    profiles.hero.StateHasChanged();
    if (source == Source::Bought) screens.RefreshCurrentScreen();
    ShowContents(chest, std::move(cells), source != Source::Run);
}

void ChestService::GrantFixedRewards(const ChestRewardData& chest, RewardCells& cells) {
    for (const RewardData& reward : chest.SpecificRewards) granter.Grant(reward, cells);
    const auto isListed = [&](const ResourcesAddress& entry) {
        return Contains(chest.SpecificHeroItemNames, entry.Name);
    };
    // Goes through the catalogue and not the list of names, so a name that is listed twice still
    // grants one item, and an unknown name grants none.
    for (const ResourcesAddress* entry : resources.HeroItems().Where(isListed)) GrantHeroItem(entry->ID, cells);
}

const ChestReward* ChestService::Draw(const ChestRewardData& chest) {
    if (chest.rewards.empty()) {
        Log::Error("Chest '{}' has no rewards.", chest.productId);
        return nullptr;
    }
    std::vector<PityRewardEntry<const ChestReward*>> entries;
    for (const ChestReward& reward : chest.rewards) {
        // The size before the push is the reward's position, which gives the generated keys 0, 1,
        // 2 and so on. The entry points into the chest and copies no reward.
        entries.push_back({{PityKeyOf(reward, entries.size()), reward.chance, reward.pityLimit}, &reward});
    }
    // The roll changes the record profile's counters in place, so the next draw of the same
    // opening already sees the new misses.
    const auto result = GenericPitySystem::Roll(entries, profiles.record.GetPityCounters(GetChestPityScopeKey(chest)));
    if (result.WasPity) Log::Info("Pity triggered. Chest: '{}', Reward: '{}'", chest.productId, result.PityKey);
    return result.Reward;
}

void ChestService::GrantDrawn(const ChestReward& reward, RewardCells& cells) {
    if (reward.rewardType == ChestRewardType::Dust) return granter.Grant({RewardType::Dust, reward.amount}, cells);
    if (reward.rewardType == ChestRewardType::Design) return granter.Grant({RewardType::Designs, reward.amount}, cells);

    // Any type other than Dust and Design stands for a group of hero items, found by comparing the
    // type's name with the entry's label.
    const std::string_view label = NameOf(reward.rewardType);
    const auto candidates = resources.HeroItems().Where(
        [=](const ResourcesAddress& entry) { return EqualsIgnoringCase(entry.Lable, label); });
    // Has to come before the random pick, which needs at least one candidate. With three, Range(0,
    // 3) must yield an index from 0 to 2.
    if (candidates.empty()) return Log::Error("No hero items found for chest reward label: {}", label);
    GrantHeroItem(candidates[Random().Range(0, static_cast<int>(candidates.size()))]->ID, cells);
}

void ChestService::GrantHeroItem(int id, RewardCells& cells) {
    // An id that the player already owns is added again, so duplicates stay separate entries.
    profiles.hero.inventoryItemIDs.push_back(id);
    const ResourcesAddress* entry = resources.HeroItems().FirstOrDefault(EntryWithId(id));
    if (!entry) return Log::Error("Hero item not found by ID: {}", id);
    // One that the catalogue cannot load it has reported. The item is the player's all the same.
    if (const HeroItemSO* item = resources.HeroItems().LoadNow(*entry)) cells.push_back(item->RewardCell(0));
}

void ChestService::ShowContents(const ChestRewardData& chest, RewardCells cells, bool canBuyAgain) {
    // An empty value in place of a price marks that buying again is not on offer, as for chests
    // found in a run.
    const auto offered = [=](int price) { return canBuyAgain ? std::any(price) : std::any(); };
    screens.ShowPopup(kPopupName, this, [this](const std::any&) { ResumeTutorial(); },
                      {chest.productId, std::move(cells), offered(chest.gemCost), offered(chest.gemOfferCost)});
    // Ends the watch of an earlier popup, so that at most one is running.
    popupWatch.Stop();
    popupWatch = StartRoutine(this, ResumeTutorialWithoutPopup());
}

/// The popup may be refused or replaced, and then never reports.
Routine ChestService::ResumeTutorialWithoutPopup() {
    // Its template may take a frame to load.
    co_await NextFrame();
    co_await NextFrame();
    co_await WaitUntil([this] { return !screens.IsCurrentPopup(kPopupName); });
    ResumeTutorial();
}

// Reached from the popup's callback or from the watch, whichever comes first. Stopping the watch
// keeps it from resuming the tutorial a second time.
void ChestService::ResumeTutorial() {
    popupWatch.Stop();
    eventBus.Publish(BusKeys::TutorialManagerState, true);
}

}  // namespace pellowin

/*
 * Equips, levels up and merges the hero's items, and answers what could be done next. The hero
 * profile holds the inventory and the slots, the catalogue of hero items supplies the items, and
 * HeroStats supplies strengths and prices. Most public methods do their work inside logger.Try, so
 * a throw on the way skips the reply. Changes are made on the profile first and then announced
 * through StateHasChanged, on which listeners such as badges rely.
 */
#include "game/economy/hero/hero_service.h"

#include <set>

#include "core/lists.h"
#include "core/log.h"
#include "game/contracts/i_in_game_payment_service.h"
#include "game/data/balance/i_tower_upgrade_data.h"
#include "game/data/definitions/hero_item_so.h"
#include "game/economy/hero/wear.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/i_logger.h"
#include "game/frame/resources/i_resource_manager.h"

namespace pellowin {
namespace {

constexpr int kMaxItemGrade = 4;
constexpr int kCopiesPerMerge = 3;

// Takes out the first copy only and keeps the order of the rest; an id that is absent changes
// nothing.
void RemoveOneCopy(std::vector<int>& inventory, int id) {
    const auto copy = std::ranges::find(inventory, id);
    if (copy != inventory.end()) inventory.erase(copy);
}

}  // namespace

HeroService::HeroService(IPlayerProfileManager& profileManager, IResourceManager& resources, ILogger& logger,
                         ITowerUpgradeData& balance, IInGamePaymentService& payment, IEventBus& eventBus)
    : profiles(profileManager),
      resources(resources),
      logger(logger),
      payment(payment),
      eventBus(eventBus),
      stats(profiles.hero, resources, balance) {
    const auto isHero = [](const ResourcesAddress& entry) { return entry.Name == "Hero"; };
    // The load answers through a callback, so heroTemplate is null until then and stays null if no
    // entry matches.
    resources.Prefabs().LoadFirstOrDefault(this, isHero, [this](Template* loaded) { heroTemplate = loaded; });
}

void HeroService::GetItem(int id, Reply<const HeroItemSO&> onDone) {
    resources.HeroItems().LoadFirstOrDefault(this, EntryWithId(id), [=, this](const HeroItemSO* item) {
        logger.Try([&] {
            if (!item) ThrowUnloaded(id);
            onDone(*item);
        });
    });
}

void HeroService::GetHeroItemDatas(Reply<const std::vector<HeroItemSO*>&> onDone) {
    logger.Try([&] { resources.HeroItems().LoadWhere(this, EntryWithAnyId(profiles.hero.inventoryItemIDs), onDone); });
}

void HeroService::GetHeroSlotData(HeroSlotNames slotName, Reply<const HeroSlotData&> onDone) {
    const int id = profiles.hero.GetSlotEquipmentID(slotName);
    // Levels are stored one lower than they are shown: a stored 4 reads "5".
    const std::string levelText = std::to_string(SaturatingAdd(profiles.hero.GetSlotEquipmentLevel(slotName), 1));
    // Id and level are read before the load, so the answer describes the slot as it was at the
    // time of the call.
    GetItem(id, {this, [=](const HeroItemSO& item) { onDone({id, levelText, item.Icon, item.Grade}); }});
}

const HeroItemSO& HeroService::ItemWithId(int id) const {
    if (const HeroItemSO* item = resources.HeroItems().LoadNow(EntryWithId(id))) return *item;
    ThrowUnloaded(id);
}

/// An id that the catalogue does not list is the fault of whoever holds it. One that it lists is the content's.
void HeroService::ThrowUnloaded(int id) const {
    const ResourcesAddress* entry = resources.HeroItems().FirstOrDefault(EntryWithId(id));
    if (!entry) throw DataError(fmt::format("Hero item with ID {} was not found.", id));
    throw UnloadableContent(entry->Address);
}

std::vector<const HeroItemSO*> HeroService::InventoryItems() const {
    std::vector<const HeroItemSO*> items;
    for (const auto& [entry, item] : resources.HeroItems().LoadAllNow(EntryWithAnyId(profiles.hero.inventoryItemIDs))) {
        items.push_back(item);
    }
    return items;
}

void HeroService::SetHeroItemInSlot(HeroSlotNames slotName, int id, Reply<> onDone) {
    HeroProfile& hero = profiles.hero;
    // An id that is not in the inventory ends the call without a reply or an error.
    if (!Contains(hero.inventoryItemIDs, id)) return;
    logger.Try([&] {
        const HeroItemSO& item = ItemWithId(id);
        // Checked before anything is changed, so an item for another slot leaves the profile as it
        // was.
        if (item.DesiredSlotName != slotName) {
            throw std::invalid_argument(fmt::format("{} does not go into {}.", item.Name, NameOf(slotName)));
        }
        eventBus.Publish(BusKeys::SetHeroItemInSlot);
        // The worn item must go back before Wear overwrites its id in the slot. With 7 and 9 in
        // the inventory and 3 worn, putting on 9 gives 7, 9, 3, then 7, 3.
        hero.inventoryItemIDs.push_back(hero.GetSlotEquipmentID(slotName));
        RemoveOneCopy(hero.inventoryItemIDs, id);
        Wear(hero, item);
        hero.StateHasChanged();
        onDone();
    });
}

bool HeroService::CompareItemISBetter(const HeroItemSO& item) const {
    const HeroItemSO& equipped = ItemWithId(profiles.hero.GetSlotEquipmentID(item.DesiredSlotName));
    // Both are rated at the level of the same slot, so that level favours neither. A tie keeps the
    // worn item.
    return stats.Strength(item) > stats.Strength(equipped);
}

void HeroService::EquipBestItems() {
    logger.Try([&] {
        eventBus.Publish(BusKeys::EquipBestItems);
        // The items are gathered up front, so swaps may change the inventory during the loop. Each
        // comparison sees what earlier swaps put on: with 50 worn and 70 and 60 in the inventory,
        // 70 goes on and 60 is then refused.
        for (const HeroItemSO* item : InventoryItems()) {
            // The inner Try lets the loop go on to the next item when one fails.
            logger.Try([&] {
                if (CompareItemISBetter(*item)) SetHeroItemInSlot(item->DesiredSlotName, item->Id);
            });
        }
    });
}

bool HeroService::CanEquipBestItems() const {
    const auto isBetter = [this](const HeroItemSO* item) { return CompareItemISBetter(*item); };
    bool hasBetter = false;
    logger.Try([&] { hasBetter = std::ranges::any_of(InventoryItems(), isBetter); });
    return hasBetter;
}

bool HeroService::CanUpgradeHeroSlotLevel(HeroSlotNames slotName) const {
    return payment.CanPay(stats.NextLevelPrice(slotName));
}

bool HeroService::TryBuyLevel(HeroSlotNames slotName) {
    const CostValue price = stats.NextLevelPrice(slotName);
    if (!payment.TryPay(price)) return false;
    // Setting the level flushes, so the debit goes into the store first.
    UserProfile& debited = profiles.HolderOf(price.currency);
    debited.Save(false);
    profiles.hero.SetHeroSlotEquipmentLevel(slotName, SaturatingAdd(profiles.hero.GetSlotEquipmentLevel(slotName), 1));
    // The hero profile is left to the callers, which both announce it once they have finished.
    // Another profile that held the currency is announced here.
    if (&debited != &profiles.hero) debited.StateHasChanged();
    return true;
}

void HeroService::UpgradeHeroSlotLevel(HeroSlotNames slotName, Reply<> onDone) {
    logger.Try([&] {
        if (TryBuyLevel(slotName)) {
            profiles.hero.StateHasChanged();
            eventBus.Publish(BusKeys::UpgradeHeroSlotLevel);
        }
        // Answers even when the level could not be paid for.
        onDone();
    });
}

void HeroService::UpgradeHeroSlotLevelToMax(HeroSlotNames slotName, Reply<> onDone) {
    logger.Try([&] {
        // Free levels would never run out.
        while (stats.NextLevelPrice(slotName).value > 0 && TryBuyLevel(slotName)) {
        }
        // One notice covers all levels bought. With 100 to spend and prices of 30, 40 and 50, the
        // loop buys two levels and leaves 30.
        profiles.hero.StateHasChanged();
        onDone();
    });
}

/// In the order of their first copies. It reads only the catalogue, so that it need not wait for any item.
std::vector<HeroService::Merge> HeroService::HasMergableItems(bool reportsUnknownItems) const {
    const std::vector<int>& inventory = profiles.hero.inventoryItemIDs;
    const auto items = resources.HeroItems();
    std::vector<Merge> merges;
    std::set<int> seen;
    for (const int id : inventory) {
        if (!seen.insert(id).second) continue;
        // Integer division drops the remainder: seven copies give two merges and leave one copy
        // over.
        const int times = static_cast<int>(std::ranges::count(inventory, id)) / kCopiesPerMerge;
        const ResourcesAddress* entry = times > 0 ? items.FirstOrDefault(EntryWithId(id)) : nullptr;
        if (times > 0 && !entry && reportsUnknownItems) {
            Log::Warning("MergeItems failed: Hero item with ID {} was not found.", id);
        }
        if (!entry || entry->GetInt("Grade") == kMaxItemGrade) continue;
        const int nextGradeID = entry->GetInt("NextGradeID");
        // A merge counts only if the catalogue lists the item it would make.
        if (items.FirstOrDefault(EntryWithId(nextGradeID))) merges.push_back({id, nextGradeID, times});
    }
    return merges;
}

void HeroService::MergeItems(Reply<const RewardCells&> onDone) {
    logger.Try([&] {
        std::vector<int>& inventory = profiles.hero.inventoryItemIDs;
        std::vector<int> madeIDs;
        // The list is worked out once, before the inventory changes, so new items are not merged
        // further in the same call. Three copies of 1 that become a 2, beside two older copies of
        // 2, leave three copies of 2 for the next call.
        for (const Merge& merge : HasMergableItems(true)) {
            inventory.insert(inventory.end(), merge.times, merge.nextGradeID);
            for (int i = 0; i < merge.times * kCopiesPerMerge; ++i) RemoveOneCopy(inventory, merge.id);
            madeIDs.push_back(merge.nextGradeID);
        }
        // With nothing to merge, the caller gets an empty list and nothing is saved or announced.
        if (madeIDs.empty()) return onDone({});
        // Saved and announced before the items are loaded, so a failed load costs the reply but
        // not the merge.
        profiles.hero.Save(true);
        profiles.hero.StateHasChanged();

        RewardCells cells;
        std::vector<std::string> names;
        for (const auto& [entry, item] : resources.HeroItems().LoadAllNow(EntryWithAnyId(madeIDs))) {
            cells.push_back(item->RewardCell(1));
            names.push_back(item->Name);
        }
        eventBus.Publish(BusKeys::MergeItems, names);
        onDone(cells);
    });
}

}  // namespace pellowin

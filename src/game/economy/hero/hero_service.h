/*
 * Lets callers that know only IHeroService query and change the hero's equipment. Inventory, slots
 * and levels stay in the profile, and strengths and prices are worked out on request by HeroStats,
 * so no copy here can go stale.
 */
#pragma once

#include "game/contracts/i_hero_service.h"
#include "game/economy/hero/hero_stats.h"
#include "game/economy/player_profiles.h"

namespace pellowin {

/// The rules of the hero's equipment. Whatever fails is reported through the logger and gets no answer.
class HeroService final : public IHeroService, public Tracked {
public:
    HeroService(IPlayerProfileManager& profileManager, IResourceManager& resources, ILogger& logger,
                ITowerUpgradeData& balance, IInGamePaymentService& payment, IEventBus& eventBus);

    void SetHeroItemInSlot(HeroSlotNames slotName, int id, Reply<> onDone = {}) override;
    void UpgradeHeroSlotLevel(HeroSlotNames slotName, Reply<> onDone = {}) override;
    void UpgradeHeroSlotLevelToMax(HeroSlotNames slotName, Reply<> onDone = {}) override;
    bool CanUpgradeHeroSlotLevel(HeroSlotNames slotName) const override;

    void GetHeroItemDatas(Reply<const std::vector<HeroItemSO*>&> onDone) override;
    void GetHeroSlotData(HeroSlotNames slotName, Reply<const HeroSlotData&> onDone) override;
    void GetItem(int id, Reply<const HeroItemSO&> onDone) override;

    // These three return their value directly, so a balance row that is missing reaches the caller
    // as a DataError.
    float GetHeroATKStat() const override { return stats.GunDamage() + stats.GrenadeDamage(); }
    float GetHeroHPStat() const override { return stats.HP(); }
    float GetHeroDEFStat() const override { return stats.Defence(); }

    void MergeItems(Reply<const RewardCells&> onDone = {}) override;
    bool CanMerge() const override { return !HasMergableItems().empty(); }
    void EquipBestItems() override;
    bool CanEquipBestItems() const override;

    const Template* HeroTemplate() const override { return heroTemplate; }

private:
    // One kind of item to merge: it uses up three copies of id for each of its times, and yields
    // that many of nextGradeID.
    struct Merge {
        int id;
        int nextGradeID;
        int times;
    };

    const HeroItemSO& ItemWithId(int id) const;
    [[noreturn]] void ThrowUnloaded(int id) const;
    std::vector<const HeroItemSO*> InventoryItems() const;
    bool CompareItemISBetter(const HeroItemSO& item) const;
    bool TryBuyLevel(HeroSlotNames slotName);
    // The flag is off for CanMerge, so that a mere query, such as a badge refresh, logs no
    // warnings.
    std::vector<Merge> HasMergableItems(bool reportsUnknownItems = false) const;

    // Must stay declared above stats, which is constructed from profiles.hero.
    PlayerProfiles profiles;
    IResourceManager& resources;
    ILogger& logger;
    IInGamePaymentService& payment;
    IEventBus& eventBus;
    HeroStats stats;
    const Template* heroTemplate = nullptr;
};

}  // namespace pellowin

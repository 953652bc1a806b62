/*
 * Sells tower levels for runes and prepares what the upgrade screen shows. The next level is the
 * player's level plus one, and the catalogue entry whose Level list contains it decides what a
 * purchase gives. UpgradeTower takes the runes, raises the level, applies the effect and saves,
 * then notifies. The block and hero templates come from the current level's definition.
 */
#include "game/economy/tower/tower_service.h"

#include "core/lists.h"
#include "game/contracts/i_level_service.h"
#include "game/data/balance/i_tower_upgrade_data.h"
#include "game/data/definitions/level_so.h"
#include "game/data/definitions/tower_perk_so.h"
#include "game/device/localization/localize.h"
#include "game/economy/level_service.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/i_logger.h"
#include "game/frame/resources/i_resource_manager.h"

namespace pellowin {
namespace {

// An entry without a Level list yields an empty one, so it is never the next upgrade and gets no
// row in the list.
std::vector<int> LevelsOf(const ResourcesAddress& entry) {
    return entry.TryGetIntArray("Level").value_or(std::vector<int>{});
}

}  // namespace

TowerService::TowerService(IPlayerProfileManager& profileManager, IResourceManager& resources,
                           ITowerUpgradeData& balance, ILevelService& levels, ILogger& logger, IEventBus& eventBus)
    : profiles(profileManager),
      resources(resources),
      balance(balance),
      levels(levels),
      logger(logger),
      eventBus(eventBus) {}

// The level is worked out when the predicate is made and held by value, so a later change of the
// tower's level does not shift what it matches.
ResourcePredicate TowerService::IsOfTheNextLevel() const {
    return [nextLevel = NextLevel()](const ResourcesAddress& entry) { return Contains(LevelsOf(entry), nextLevel); };
}

int TowerService::NextLevel() const {
    return SaturatingAdd(profiles.tower.Level(), 1);
}

bool TowerService::CanUpgradeTower() const {
    // Past the last level in the catalogue no entry matches, so the answer is false however many
    // runes are held.
    return resources.TowerUpgrade().FirstOrDefault(IsOfTheNextLevel()) && profiles.tower.Runes() >= Price();
}

void TowerService::UpgradeTower(Reply<> onDone) {
    logger.Try([&] {
        TowerProfile& tower = profiles.tower;
        const int nextLevel = NextLevel();
        // Loaded before any runes are taken, so a level without an upgrade costs nothing.
        const TowerUpgradeSO* upgrade = resources.TowerUpgrade().LoadNow(IsOfTheNextLevel());
        const bool isBought = upgrade && tower.Runes() >= Price();
        if (isBought) {
            // Payment, level and effect are all in the profile before the single Save, so no part
            // of the purchase is saved alone by it.
            tower.SetRunes(tower.Runes() - Price());
            tower.SetLevel(nextLevel);
            Apply(*upgrade);
            tower.Save(true);
        }
        // Listeners and onDone are also called when nothing was bought. The event on the bus
        // follows only a real purchase and carries the new level.
        tower.StateHasChanged();
        onDone();
        if (isBought) eventBus.Publish(BusKeys::TowerUpgrade, nextLevel);
    });
}

// The price does not depend on the level, so every row of the upgrade list shows the same one.
int TowerService::Price() const {
    return balance.GetTowerUpgradeData().Price;
}

void TowerService::Apply(const TowerUpgradeSO& upgrade) {
    TowerProfile& tower = profiles.tower;
    const float value = upgrade.ValueToAdd;
    switch (upgrade.FieldToOverride) {
        // A perk is stored by the upgrade's ID, and ValueToAdd plays no part. The other fields add
        // ValueToAdd to what the tower already has.
        case TowerProfileField::Perk: return tower.AddPerk(upgrade.ID);
        // Blocks are whole, so the fraction is dropped: a value of 2.9 adds 2.
        case TowerProfileField::blocks: return tower.SetBlocks(SaturatingAdd(tower.Blocks(), TruncateToInt(value)));
        case TowerProfileField::hp: return tower.SetHP(tower.HP() + value);
        case TowerProfileField::atk: return tower.SetATK(tower.ATK() + value);
        case TowerProfileField::def: return tower.SetDEF(tower.DEF() + value);
        case TowerProfileField::crit_dmg: return tower.SetCRIT_DMG(tower.CRIT_DMG() + value);
        case TowerProfileField::crit_chance: return tower.SetCRIT_CHANCE(tower.CRIT_CHANCE() + value);
        case TowerProfileField::chance_to_block_dmg:
            return tower.SetCHANCE_TO_BLOCK_DMG(tower.CHANCE_TO_BLOCK_DMG() + value);
        case TowerProfileField::hero_def: return tower.SetHERO_DEF(tower.HERO_DEF() + value);
    }
}

void TowerService::GetTowerUpgradeItemDatas(Reply<const std::vector<TowerUpgradeItemData>&> onDone) {
    // The lambda holds its own copy of onDone, since it may run after this call has returned. For
    // the same reason the Try sits inside it, where the rows are built.
    resources.TowerUpgrade().LoadWhereDictionary(this, AnyEntry(), [=, this](const auto& upgrades) {
        logger.Try([&] {
            // The map puts the rows in order of level. An upgrade listing levels 2 and 5 gives a
            // row at each, and if two upgrades list the same level, the one visited last takes it.
            std::map<int, const TowerUpgradeSO*> byLevel;
            for (const auto& [entry, upgrade] : upgrades) {
                for (const int level : LevelsOf(*entry)) byLevel[level] = upgrade;
            }
            std::vector<TowerUpgradeItemData> rows;
            for (const auto& [level, upgrade] : byLevel) rows.push_back(RowOf(*upgrade, level));
            onDone(rows);
        });
    });
}

TowerUpgradeItemData TowerService::RowOf(const TowerUpgradeSO& upgrade, int level) const {
    return {
        .icon = upgrade.Icon,
        .levelText = Localize("TEXT_LEVEL_LABLE3") + std::to_string(level),
        .valueLableText = Localize(upgrade.valueLableTextKey),
        .valueText = upgrade.valueText,
        .price = static_cast<float>(Price()),
        .buttonState = StateOf(level),
    };
}

// With the tower at level 3, rows up to 3 are Bought, row 4 is Available or Disable depending on
// the runes, and rows from 5 on are Locked.
ButtonState TowerService::StateOf(int level) const {
    if (level <= profiles.tower.Level()) return ButtonState::Bought;
    if (level != profiles.tower.Level() + 1) return ButtonState::Locked;
    return profiles.tower.Runes() >= Price() ? ButtonState::Available : ButtonState::Disable;
}

void TowerService::GetBlockObject(Reply<const std::vector<const Template*>&> onDone) {
    logger.Try([&] {
        const std::vector<TemplateRef>& looks = CurrentLevel().prefabBlockBaseUpgrade;
        std::vector<const Template*> templates;
        for (const auto& block : profiles.structure.Blocks) {
            // A block beyond the last look keeps that look: with 4 looks, level 6 uses index 3. An
            // empty list has no valid index, so `at` throws and onDone is not called.
            templates.push_back(&*looks.at(Clamp(block->Level, 0, static_cast<int>(looks.size()) - 1)));
        }
        onDone(templates);
    });
}

// Unlike GetBlockObject, this has no Try around it, so an exception from CurrentLevel reaches the
// caller.
const Template& TowerService::GetHeroObject() const {
    return *CurrentLevel().prefabTower;
}

const LevelSO& TowerService::CurrentLevel() const {
    if (const LevelSO* level = levels.CurrentLevel()) return *level;
    // The catalogue has reported a definition that it lists and cannot load.
    if (resources.Levels().FirstOrDefault(DefinitionOf(profiles.level))) throw UnloadableContent("Level Not Loaded");
    // Here the catalogue does not list the player's level at all. The message is the same as
    // above, and only the exception type tells the two cases apart.
    throw std::logic_error("Level Not Loaded");
}

}  // namespace pellowin

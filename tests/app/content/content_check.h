#pragma once

#include <fmt/core.h>

#include <set>

#include "app/content/code_literals.h"
#include "game/frame/resources/i_resource_manager.h"
#include "playtest/game_view.h"

namespace pellowin {

class Playtester;

/// Finds what is wrong with the content before a player does. It loads every file, starts the real game, and holds
/// the content against the names that code and data ask for and against the rules that the game takes for granted.
class ContentCheck {
public:
    explicit ContentCheck(std::vector<CodeLiteral> code) : code(std::move(code)) {}

    /// The mistakes, a line each.
    std::set<std::string> Run(Playtester& tester);

private:
    // asked_names.cpp: whatever is asked for by name exists.
    void TextKeysExist();
    void SoundsExist();
    void FilesThatCodeLoadsExist();
    void CatalogueEntriesLoad();
    void CatalogueHasWhatCodeAsksFor();
    void ProductsExist();

    // economy_rules.cpp
    void WeaponsMatchTheirEntries();
    void EveryLevelOffersThreeWorkingWeapons();
    void PerkPoolsHoldTwoOrMore();
    void TowerLevelsHaveNoGap();
    void NothingSoldIsWithoutEffect();
    void HeroItemsMergeUpToTheTopGrade();
    void RowsSupplyTheStatsThatCodeReads();
    void PricesArePositive();

    // scene_rules.cpp
    void EveryWorldHasALevelAndRewards();
    void LevelsKeepGettingHarder();
    void TheSixthStageIsTheBosses();
    void PartsStartInTheRightMode();
    void FloorRowsCanBeDragged();
    void TheSpotlightLeavesItsTargetFree();

    /// Notes a mistake at `place` unless the rule holds.
    void Require(bool holds, std::string_view place, std::string_view mistake);
    static std::string PlaceOf(const DataNode& node);

    /// The literals that come right after one of these pieces of code.
    std::vector<CodeLiteral> LiteralsAfter(std::initializer_list<std::string_view> leads) const;

    static const DataNode& Document(Shelf shelf, std::string_view path);
    /// The members of that name, at any depth, in one document or in all of the content.
    static std::vector<const DataNode*> MembersNamed(std::string_view name, const DataNode& document);
    std::vector<const DataNode*> MembersNamed(std::string_view name) const;

    static const IResourceManager& Resources() { return ServiceOfGame<IResourceManager>(); }

    std::vector<CodeLiteral> code;
    /// Every value of every document, with inheritance resolved.
    std::vector<const DataNode*> nodes;
    std::set<std::string> mistakes;
};

}  // namespace pellowin

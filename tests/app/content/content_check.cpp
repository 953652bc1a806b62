/*
 * Drives the check and holds the helpers that the rules share. `Run` first gathers what loading
 * complains of, then flattens the documents into `nodes` and waits for the game, and only then
 * calls the rules, which need both. Exceptions and failed requirements end up in the same set, so
 * the result is sorted and free of repeats.
 */
#include "app/content/content_check.h"

#include "playtest/playtester.h"

namespace pellowin {
namespace {

// Puts a node before its children and stores pointers, so the documents must stay where they are
// for as long as the list is used.
void Flatten(const DataNode& node, std::vector<const DataNode*>& nodes) {
    nodes.push_back(&node);
    for (const DataNode& child : node.children) Flatten(child, nodes);
}

std::vector<const DataNode*> Named(std::string_view name, const std::vector<const DataNode*>& nodes) {
    std::vector<const DataNode*> named;
    for (const DataNode* node : nodes) {
        if (node->key == name) named.push_back(node);
    }
    return named;
}

}  // namespace

std::set<std::string> ContentCheck::Run(Playtester& tester) {
    // Turns an exception into a mistake, so that a rule which throws ends alone, keeps what it had
    // noted, and lets the next one run.
    const auto attempt = [this](const auto& step) {
        try {
            step();
            return true;
        } catch (const std::exception& mistake) {
            mistakes.emplace(mistake.what());
            return false;
        }
    };

    // Loading finds unknown fields, wrong types, and paths, sprites and clips that lead nowhere.
    tester.Start();
    for (const std::string& mistake : Shared<Assets>().CheckAll()) mistakes.insert(mistake);

    const bool hasStarted = attempt([&] {
        for (const Shelf shelf : {Shelf::Data, Shelf::Templates}) {
            for (const std::string& path : Shared<Assets>().Documents(shelf).List()) {
                Flatten(Document(shelf, path), nodes);
            }
        }
        tester.WaitForStartUp();
    });
    // Without the nodes and a started game the rules would only add misleading mistakes.
    if (!hasStarted) return mistakes;

    for (const auto rule : {
             &ContentCheck::TextKeysExist,
             &ContentCheck::SoundsExist,
             &ContentCheck::FilesThatCodeLoadsExist,
             &ContentCheck::CatalogueEntriesLoad,
             &ContentCheck::CatalogueHasWhatCodeAsksFor,
             &ContentCheck::ProductsExist,
             &ContentCheck::WeaponsMatchTheirEntries,
             &ContentCheck::EveryLevelOffersThreeWorkingWeapons,
             &ContentCheck::PerkPoolsHoldTwoOrMore,
             &ContentCheck::TowerLevelsHaveNoGap,
             &ContentCheck::NothingSoldIsWithoutEffect,
             &ContentCheck::HeroItemsMergeUpToTheTopGrade,
             &ContentCheck::RowsSupplyTheStatsThatCodeReads,
             &ContentCheck::PricesArePositive,
             &ContentCheck::EveryWorldHasALevelAndRewards,
             &ContentCheck::LevelsKeepGettingHarder,
             &ContentCheck::TheSixthStageIsTheBosses,
             &ContentCheck::PartsStartInTheRightMode,
             &ContentCheck::FloorRowsCanBeDragged,
             &ContentCheck::TheSpotlightLeavesItsTargetFree,
         }) {
        attempt([&] { (this->*rule)(); });
    }
    return mistakes;
}

// Only notes the mistake and returns. Callers must guard whatever they read next, and their
// arguments are evaluated even when the rule holds.
void ContentCheck::Require(bool holds, std::string_view place, std::string_view mistake) {
    if (!holds) mistakes.insert(fmt::format("{}: {}", place, mistake));
}

std::string ContentCheck::PlaceOf(const DataNode& node) {
    // A node without a file is named by its key instead.
    return fmt::format("{}:{}", node.file ? *node.file : node.key, node.line);
}

std::vector<CodeLiteral> ContentCheck::LiteralsAfter(std::initializer_list<std::string_view> leads) const {
    std::vector<CodeLiteral> found;
    for (const CodeLiteral& literal : code) {
        for (const std::string_view lead : leads) {
            // The match is exact and at the end of the lead, so `ShowPopup(` finds the first
            // argument but not the second.
            if (literal.lead.ends_with(lead)) found.push_back(literal);
        }
    }
    return found;
}

const DataNode& ContentCheck::Document(Shelf shelf, std::string_view path) {
    return Shared<Assets>().Documents(shelf).Resolved(path);
}

std::vector<const DataNode*> ContentCheck::MembersNamed(std::string_view name, const DataNode& document) {
    std::vector<const DataNode*> all;
    // The root is included, and the members come in document order, so the first result is the one
    // met first.
    Flatten(document, all);
    return Named(name, all);
}

std::vector<const DataNode*> ContentCheck::MembersNamed(std::string_view name) const {
    // Finds nothing until `Run` has filled `nodes`.
    return Named(name, nodes);
}

}  // namespace pellowin

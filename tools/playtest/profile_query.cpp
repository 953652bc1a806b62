/*
 * Reads values out of the live player profiles by a dotted path and compares them with texts from
 * a script. ReadProfileMember writes the whole profile out as a tree of nodes and steps down
 * through it with Member, one name at a time; Compare then ranks the node it is given against the
 * expected text through Order.
 */
#include "playtest/profile_query.h"

#include <algorithm>

#include "core/json.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/tutorial_profile.h"
#include "playtest/game_view.h"
#include "playtest/playtester.h"

namespace pellowin {
namespace {

DataNode Member(const DataNode& holder, std::string_view name) {
    if (holder.IsList() && EqualsIgnoringCase(name, "Count")) {
        return DataNode::Word(std::to_string(holder.children.size()));
    }
    for (std::size_t i = 0; i < holder.children.size(); ++i) {
        const DataNode& child = holder.children[i];
        // List items go by their index, so "Blocks.0" is the first block.
        if (EqualsIgnoringCase(holder.IsList() ? std::to_string(i) : child.key, name)) return child;
    }
    throw PlaytestFailure(fmt::format("there is no {} in {}", name, PrintJson(holder)));
}

/// A text may be expected with or without its quotes.
std::partial_ordering Order(const DataNode& actual, std::string_view expected) {
    // Settles a text given without quotes; one given with them matches as JSON below.
    if (actual.kind == DataNode::Kind::Text && actual.text == expected) return std::partial_ordering::equivalent;
    const std::string json = PrintJson(actual);
    const std::optional<double> left = ParseNumber<double>(json);
    const std::optional<double> right = ParseNumber<double>(expected);
    if (left && right) return *left <=> *right;
    // Unequal values that are not numbers have no order, so != holds for them and < and > do not.
    return json == expected ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
}

}  // namespace

DataNode ReadProfileMember(std::string_view path) {
    const std::vector<std::string_view> steps = Split(path, '.');
    for (UserProfile* profile : ServiceOfGame<IPlayerProfileManager>().All()) {
        if (!EqualsIgnoringCase(profile->Key(), steps.front())) continue;
        DataNode value = FieldsOf(*profile).Write();
        // Member returns a copy, because the child it finds lies inside the value being replaced.
        for (const std::string_view step : std::span(steps).subspan(1)) value = Member(value, step);
        return value;
    }
    throw PlaytestFailure(fmt::format("there is no profile {}", steps.front()));
}

bool Compare(const DataNode& actual, std::string_view comparison, std::string_view expected) {
    const std::partial_ordering order = Order(actual, expected);
    if (comparison == "==" || comparison == "=") return order == 0;
    if (comparison == "!=") return order != 0;
    if (comparison == "<") return order < 0;
    if (comparison == "<=") return order <= 0;
    if (comparison == ">") return order > 0;
    if (comparison == ">=") return order >= 0;
    if (comparison != "contains") throw PlaytestFailure(fmt::format("\"{}\" is no comparison", comparison));
    // Looks one level down; a value without children contains nothing.
    return std::ranges::any_of(actual.children, [&](const DataNode& item) { return Order(item, expected) == 0; });
}

std::string FinishedTutorialJson() {
    TutorialProfile profile;
    profile.CompleteAll();
    return ToJson(profile);
}

}  // namespace pellowin

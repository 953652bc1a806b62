#pragma once

#include "core/data_node.h"

namespace pellowin {

/// The live value at a path such as `TowerStructureProfile.Blocks.0.Level`. A list also has a `Count`, and names
/// match ignoring case. Throws `PlaytestFailure` when there is nothing there.
DataNode ReadProfileMember(std::string_view path);

/// `comparison` is one of == != < <= > >= contains. Numbers compare as numbers and anything else as its JSON text.
bool Compare(const DataNode& actual, std::string_view comparison, std::string_view expected);

/// The stored tutorial profile of a player who has been through all of it.
std::string FinishedTutorialJson();

}  // namespace pellowin

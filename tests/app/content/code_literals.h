#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pellowin {

/// A text in double quotes in the game's code.
struct CodeLiteral {
    std::string text;
    /// The code just before it, without white space: `screens.ShowPopup(`.
    std::string lead;
    /// Its file, from the top of the sources, and its line.
    std::string place;
};

/// Every literal of the sources under `folder`. One that names a constant, `kName = "..."`, also stands wherever its
/// file uses that constant.
std::vector<CodeLiteral> ReadCodeLiterals(const std::filesystem::path& folder);

}  // namespace pellowin

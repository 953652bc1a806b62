#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/strings.h"
#include "game/data/enums.h"

namespace pellowin {

struct DataNode;

/// Every text of the game in every language, from files whose lines read `KEY: {en: "Play", fa: "بازی"}`. A key with a
/// blank in it is its own English text, and needs no `en`.
class LocalizationTable {
public:
    /// Adds every YAML file of the folder. A file with a mistake, or a key that is there already, is logged; the
    /// other texts still load.
    void AddFolder(const std::filesystem::path& folder);

    /// Nothing when the text is missing or empty.
    std::optional<std::string> Find(std::string_view key, Language language) const;

private:
    struct Entry {
        std::string en;
        std::string fa;
    };

    void AddFile(const std::filesystem::path& file);
    void AddEntry(const DataNode& node);

    StringMap<Entry> entries;
};

}  // namespace pellowin

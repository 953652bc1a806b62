/*
 * Loads the game's texts from a folder of YAML files into one map and looks them up by key and
 * language. Errors are contained at two levels: one guard around each file, another around each
 * entry.
 */
#include "game/device/localization/localization_table.h"

#include <fstream>
#include <set>
#include <sstream>

#include "core/fields.h"
#include "engine/assets/yaml.h"
#include "engine/scene/guarded.h"

namespace pellowin {

void LocalizationTable::AddFolder(const std::filesystem::path& folder) {
    // The set sorts the paths, so files load in the same order whatever order the directory
    // yields.
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});
    for (const std::filesystem::path& file : files) {
        if (file.extension() == ".yaml") Guarded([&] { AddFile(file); });
    }
}

std::optional<std::string> LocalizationTable::Find(std::string_view key, Language language) const {
    const auto found = entries.find(key);
    if (found == entries.end()) return std::nullopt;
    const std::string& text = language == Language::Persian ? found->second.fa : found->second.en;
    return text.empty() ? std::nullopt : std::optional(text);
}

void LocalizationTable::AddFile(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    const DataNode document = ParseYaml(text.str(), "text/" + file.filename().string());
    for (const DataNode& member : document.Members()) Guarded([&] { AddEntry(member); });
}

void LocalizationTable::AddEntry(const DataNode& node) {
    const bool isOwnEnglish = node.key.find(' ') != std::string::npos;
    // The key stands in as English until a given `en` replaces it: "Play now" with just `fa` reads
    // "Play now" in English.
    Entry entry{.en = node.key};
    FieldList fields;
    fields.Add("en", entry.en).isRequired = !isOwnEnglish;
    fields.Add("fa", entry.fa).Required();
    FieldReader reader;
    fields.Read(node, reader);
    // `emplace` leaves an existing entry untouched, so the first one loaded stays.
    if (!entries.emplace(node.key, std::move(entry)).second) node.Fail("another file has this key already");
}

}  // namespace pellowin

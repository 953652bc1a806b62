#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace pellowin {

class PreferencesDatabase;

/// The player's stored texts by key. Reads and writes touch only memory; `Flush` writes all changes as one
/// transaction, so that the file always holds the state of some whole flush.
class Preferences {
public:
    /// A store without a file has to be asked for by name, so that nobody saves into one by accident: the player's own
    /// is the device's.
    struct InMemory {};
    explicit Preferences(InMemory);

    /// Loads `file`, creating it when absent. A damaged file is renamed, never deleted, and the store starts empty.
    /// Throws `PlatformError` when the file cannot be opened at all.
    explicit Preferences(const std::filesystem::path& file);

    /// Flushes.
    ~Preferences();

    bool HasKey(std::string_view key) const;
    std::optional<std::string> Find(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// A failure is logged and answers false; the changes then wait for the next flush.
    bool Flush();

    bool HasUnflushedChanges() const { return !changedKeys.empty(); }

private:
    void Load(const std::filesystem::path& file);

    std::map<std::string, std::string, std::less<>> values;
    std::set<std::string> changedKeys;
    std::unique_ptr<PreferencesDatabase> database;
};

}  // namespace pellowin

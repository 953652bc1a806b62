/*
 * Serves the player's texts from a map in memory and notes in `changedKeys` which keys were
 * touched since the last flush. A flush hands both to the database, which writes a noted key that
 * the map holds and deletes one that it lacks, so a single set covers setting and deleting. The
 * set is kept when the write fails, and is emptied when it succeeds or when there is no database.
 */
#include "platform/preferences.h"

#include <fmt/format.h>

#include "core/log.h"
#include "platform/platform_error.h"
#include "platform/preferences_database.h"

namespace pellowin {
namespace {

/// Renames `file` to the first free name of the form "<file>.damaged-N", which it answers.
std::string SetAside(const std::filesystem::path& file) {
    // Counting up spares the files set aside earlier, since a rename would silently replace an
    // existing one.
    for (int number = 1;; ++number) {
        const std::string name = fmt::format("{}.damaged-{}", file.string(), number);
        if (std::filesystem::exists(name)) continue;
        std::filesystem::rename(file, name);
        return name;
    }
}

}  // namespace

Preferences::Preferences(InMemory) {}

Preferences::Preferences(const std::filesystem::path& file) {
    try {
        try {
            Load(file);
        } catch (const DatabaseError& error) {
            if (!error.isDamage) throw;
            // If it was reading the rows that failed, the database is still open; close it before
            // its file is renamed.
            database.reset();
            Log::Warning("The saved game is damaged ({}) and was set aside as {}.", error.what(), SetAside(file));
            Load(file);
        }
    } catch (const std::runtime_error& error) {
        // Failures of the renaming and of the second load end here too, since filesystem_error is
        // also a runtime_error.
        throw PlatformError(fmt::format("The saved game {} cannot be opened: {}.", file.string(), error.what()));
    }
}

Preferences::~Preferences() {
    Flush();
}

void Preferences::Load(const std::filesystem::path& file) {
    database = std::make_unique<PreferencesDatabase>(file);
    values = database->ReadAll();
}

bool Preferences::HasKey(std::string_view key) const {
    return values.contains(key);
}

std::optional<std::string> Preferences::Find(std::string_view key) const {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Find(key).value_or(std::string(fallback));
}

void Preferences::SetString(std::string_view key, std::string value) {
    const auto [entry, isNew] = values.try_emplace(std::string(key));
    // An unchanged text costs no write. A new key goes on even with an empty value, which would
    // otherwise equal the empty text that try_emplace has just made.
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    changedKeys.insert(entry->first);
}

void Preferences::DeleteKey(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return;
    // The key is copied before the erase destroys the entry that holds it.
    changedKeys.insert(found->first);
    values.erase(found);
}

void Preferences::DeleteAll() {
    for (const auto& [key, value] : values) changedKeys.insert(key);
    values.clear();
}

bool Preferences::Flush() {
    try {
        if (database && HasUnflushedChanges()) database->Write(values, changedKeys);
    } catch (const DatabaseError& error) {
        Log::Error("The game could not be saved ({}); the next save will try again.", error.what());
        return false;
    }
    changedKeys.clear();
    return true;
}

}  // namespace pellowin

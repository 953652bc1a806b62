#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

struct sqlite3;

namespace pellowin {

/// A failed database call. `isDamage` tells a corrupt file from one that is only out of reach.
class DatabaseError final : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool isDamage) : std::runtime_error(message), isDamage(isDamage) {}

    bool isDamage;  ///< The file's contents are at fault, not the disk or its permissions.
};

/// The SQLite file behind `Preferences`. Every operation throws `DatabaseError` when it fails.
class PreferencesDatabase {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    explicit PreferencesDatabase(const std::filesystem::path& file);

    Values ReadAll();

    /// Makes the rows of `keys` match `values`: all of them or none.
    void Write(const Values& values, const std::set<std::string>& keys);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace pellowin

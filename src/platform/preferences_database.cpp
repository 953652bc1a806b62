/*
 * Stores texts by key in one SQLite table. Opening checks the file and creates the table if need
 * be, `ReadAll` copies the rows into a map, and `Write` brings chosen rows into line with such a
 * map within one transaction. `Statement` prepares, binds and steps the SQL, and a failure in any
 * of these becomes a `DatabaseError` by way of `Fail`.
 */
#include "platform/preferences_database.h"

#include <sqlite3.h>

#include <initializer_list>

namespace pellowin {
namespace {

// How long a statement waits for another connection's lock before it fails.
constexpr int kBusyTimeoutMs = 250;

[[noreturn]] void Fail(sqlite3* connection) {
    // The code and the message are those of the connection's latest call, so no other call on it
    // may come between the failure and this.
    const int code = sqlite3_errcode(connection);
    // Our statements are fixed, so a plain SQL error means that the table is not ours.
    const bool isDamage = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    throw DatabaseError(sqlite3_errmsg(connection), isDamage);
}

/// One SQL statement. Its arguments must outlive it.
class Statement {
public:
    Statement(sqlite3* connection, const char* sql, std::initializer_list<std::string_view> arguments = {})
        : connection(connection) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(connection, sql, -1, &prepared, nullptr) != SQLITE_OK) Fail(connection);
        // Handed over before the binding, so that the statement is finalized even if a bind throws
        // out of this constructor.
        statement.reset(prepared);
        int index = 0;
        for (const std::string_view text : arguments) {
            // SQLite numbers parameters from 1, hence the increment first. SQLITE_STATIC makes it
            // use the caller's bytes without copying them.
            if (sqlite3_bind_text64(prepared, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) !=
                SQLITE_OK) {
                Fail(connection);
            }
        }
    }

    /// Runs to the next row, and answers whether there is one.
    bool Step() {
        const int code = sqlite3_step(statement.get());
        if (code != SQLITE_ROW && code != SQLITE_DONE) Fail(connection);
        return code == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const unsigned char* text = sqlite3_column_text(statement.get(), column);
        // A NULL value has no text and reads as empty.
        if (!text) return {};
        return {text, text + sqlite3_column_bytes(statement.get(), column)};
    }

private:
    sqlite3* connection;
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement{nullptr, sqlite3_finalize};
};

}  // namespace

PreferencesDatabase::PreferencesDatabase(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    // An absolute path cannot be taken for one of SQLite's special names.
    const int code = sqlite3_open(std::filesystem::absolute(file).c_str(), &opened);
    // A failed open usually still yields a connection, which has to be closed and which holds the
    // error that `Fail` reads.
    connection.reset(opened);
    if (code != SQLITE_OK) Fail(opened);
    // SQLite may fall back to opening a file read-only, which would otherwise come to light only
    // at a later write.
    if (sqlite3_db_readonly(opened, "main") == 1) throw DatabaseError("the file is read-only", false);
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);

    // The argument 1 ends the check at the first problem; a sound file answers with the single row
    // "ok".
    if (Statement check(opened, "PRAGMA integrity_check(1)"); !check.Step() || check.Text(0) != "ok") {
        throw DatabaseError("the integrity check failed", true);
    }
    Statement(opened, "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value TEXT)").Step();
}

PreferencesDatabase::Values PreferencesDatabase::ReadAll() {
    Values values;
    Statement rows(connection.get(), "SELECT key, value FROM preferences");
    while (rows.Step()) values[rows.Text(0)] = rows.Text(1);
    return values;
}

void PreferencesDatabase::Write(const Values& values, const std::set<std::string>& keys) {
    sqlite3* const database = connection.get();
    try {
        // IMMEDIATE takes the write lock at once, so a rival writer is met before any row has
        // changed.
        Statement(database, "BEGIN IMMEDIATE").Step();
        for (const std::string& key : keys) {
            if (const auto found = values.find(key); found != values.end()) {
                Statement(database, "REPLACE INTO preferences(key, value) VALUES(?, ?)", {key, found->second}).Step();
            } else {
                Statement(database, "DELETE FROM preferences WHERE key = ?", {key}).Step();
            }
        }
        Statement(database, "COMMIT").Step();
    } catch (const DatabaseError&) {
        // Some failures have rolled back already, and this one is then refused harmlessly.
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace pellowin

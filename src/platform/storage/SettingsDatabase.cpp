/*
 * Keeps the settings in a map that is filled once from an SQLite table. Set and Delete alter the
 * map and note the key in changedKeys. Save then writes the present state of those keys in a
 * single transaction.
 */
#include "platform/storage/SettingsDatabase.h"

#include <fmt/format.h>

#include "platform/core/log/Console.h"
#include "platform/storage/StorageError.h"

namespace vt {
namespace {

// The exclusive lock spares SQLite its shared-memory file, so the game still starts when the disk is full.
constexpr const char* kSetUp = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);
)";

}  // namespace

// The try also covers the opening of the database. The handler uses the parameter, since the
// members are already destroyed when it runs.
SettingsDatabase::SettingsDatabase(const std::filesystem::path& path) try : file(path), database(path, kSetUp) {
    Load();
} catch (const StorageError& error) {
    throw StorageError(fmt::format("Cannot read {}: {}", path.string(), error.what()));
}

// The pointer leads into the map: it sees later changes to the value and dangles once the key is
// deleted.
const SettingsDatabase::Value* SettingsDatabase::Find(std::string_view key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : &entry->second;
}

void SettingsDatabase::Set(std::string_view key, Value value) {
    // The game often stores and saves what is there already, which must not cost a wait for the disk.
    if (const Value* old = Find(key); old && *old == value) {
        return;
    }
    values.insert_or_assign(std::string(key), std::move(value));
    changedKeys.emplace(key);
}

void SettingsDatabase::Delete(std::string_view key) {
    if (values.erase(std::string(key)) > 0) {
        changedKeys.emplace(key);
    }
}

// The keys are forgotten only after COMMIT has succeeded, so that a failed save is tried again in
// full.
bool SettingsDatabase::Save() {
    if (changedKeys.empty()) {
        return true;
    }

    try {
        database.RunScript("BEGIN");
        WriteChanges();
        database.RunScript("COMMIT");
    } catch (const StorageError& error) {
        database.RollBack();
        Console::Error("Cannot save {}: {}", file.string(), error.what());
        return false;
    }
    changedKeys.clear();
    return true;
}

void SettingsDatabase::Load() {
    // The casts give each column one type for every row, as Rows requires. A stored integer 7
    // arrives as "integer", 7 and "7", and typeof decides which of the two is kept.
    constexpr const char* kSelect =
        "SELECT CAST(key AS TEXT), typeof(value), CAST(value AS INTEGER), CAST(value AS TEXT) FROM settings";
    for (auto& [key, type, number, text] : database.Rows<std::string, std::string, int64_t, std::string>(kSelect)) {
        // Bypasses Set, so that loaded values do not count as changes.
        values.emplace(key, type == "integer" ? Value(static_cast<int>(number)) : Value(std::move(text)));
    }
}

// A key that was set three times is written once, with its last value; one that is gone from the
// map is deleted from the table.
void SettingsDatabase::WriteChanges() {
    for (const std::string& key : changedKeys) {
        if (const Value* value = Find(key)) {
            std::visit(
                [&](const auto& content) {
                    database.Run("REPLACE INTO settings(key, value) VALUES(?, ?)", key, content);
                },
                *value);
        } else {
            database.Run("DELETE FROM settings WHERE key = ?", key);
        }
    }
}

}  // namespace vt

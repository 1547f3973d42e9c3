#include "platform/storage/SettingsDatabase.h"

#include <fmt/format.h>
#include <sqlite3.h>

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

int Check(sqlite3* connection, int status) {
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE) {
        throw StorageError(sqlite3_errmsg(connection));
    }
    return status;
}

void Execute(sqlite3* connection, const char* sql) {
    Check(connection, sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : connection(connection) {
        Check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
    }

    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    template <class... Parameters>
    void Run(const Parameters&... parameters) {
        int index = 0;
        (Check(connection, Bind(++index, parameters)), ...);
        NextRow();
        sqlite3_reset(statement);
    }

    bool NextRow() { return Check(connection, sqlite3_step(statement)) == SQLITE_ROW; }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return {text, text + sqlite3_column_bytes(statement, column)};
    }

    SettingsDatabase::Value Value(int column) const {
        if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
            return sqlite3_column_int(statement, column);
        }
        return Text(column);
    }

private:
    int Bind(int index, int number) { return sqlite3_bind_int(statement, index, number); }

    int Bind(int index, const std::string& text) {
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3* connection;
    sqlite3_stmt* statement = nullptr;
};

}  // namespace

SettingsDatabase::SettingsDatabase(std::filesystem::path path)
    : file(std::move(path)), connection(nullptr, sqlite3_close) {
    try {
        Open();
        Load();
    } catch (const StorageError& error) {
        throw StorageError(fmt::format("Cannot read {}: {}", file.string(), error.what()));
    }
}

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

bool SettingsDatabase::Save() {
    if (changedKeys.empty()) {
        return true;
    }

    try {
        Execute(connection.get(), "BEGIN");
        WriteChanges();
        Execute(connection.get(), "COMMIT");
    } catch (const StorageError& error) {
        // After some errors SQLite has rolled back by itself, so this may fail without harm.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        Console::Error("Cannot save {}: {}", file.string(), error.what());
        return false;
    }
    changedKeys.clear();
    return true;
}

void SettingsDatabase::Open() {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    connection.reset(opened);
    Check(opened, status);
    Execute(opened, kSetUp);
}

void SettingsDatabase::Load() {
    Statement rows(connection.get(), "SELECT key, value FROM settings");
    while (rows.NextRow()) {
        values.emplace(rows.Text(0), rows.Value(1));
    }
}

void SettingsDatabase::WriteChanges() {
    Statement replace(connection.get(), "REPLACE INTO settings(key, value) VALUES(?, ?)");
    Statement remove(connection.get(), "DELETE FROM settings WHERE key = ?");
    for (const std::string& key : changedKeys) {
        if (const Value* value = Find(key)) {
            std::visit([&](const auto& content) { replace.Run(key, content); }, *value);
        } else {
            remove.Run(key);
        }
    }
}

}  // namespace vt

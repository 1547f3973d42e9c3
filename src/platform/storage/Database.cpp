/*
 * Runs SQL on one SQLite connection and returns the rows as values that own their data. Execute
 * prepares a statement, binds the parameters, steps through the rows and finalizes it, all under
 * the mutex. Each status goes through Check, which turns errors into a StorageError, except in
 * RollBack, where a failure is expected.
 */
#include "platform/storage/Database.h"

#include <sqlite3.h>

namespace vt {
namespace {

struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
    int operator()(double number) const { return sqlite3_bind_double(statement, index, number); }

    int operator()(const std::string& text) const {
        // SQLITE_STATIC makes no copy, so the text must stay alive and unchanged while the
        // statement runs. Execute finalizes the statement before it returns, while its caller
        // still holds the parameters.
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    int operator()(const Bytes& bytes) const {
        // An empty vector has no address, which would bind a null.
        return bytes.empty() ? sqlite3_bind_zeroblob(statement, index, 0)
                             : sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_STATIC);
    }
};

ByteView ColumnBytes(sqlite3_stmt* statement, int column) {
    // The pointer is fetched before the size, as SQLite advises, because fetching it may convert
    // the value. It holds only until the next step.
    const auto* first = static_cast<const uint8_t*>(sqlite3_column_blob(statement, column));
    return {first, static_cast<size_t>(sqlite3_column_bytes(statement, column))};
}

Database::Value ColumnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, column);
        case SQLITE_TEXT:
            return ToText(ColumnBytes(statement, column));
        case SQLITE_BLOB:
            return ToBytes(ColumnBytes(statement, column));
        default:
            // Nulls come here along with integers, and SQLite reads them as 0.
            return int64_t{sqlite3_column_int64(statement, column)};
    }
}

}  // namespace

Database::Database(const std::filesystem::path& file, const char* setUp) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails. It is stored before the
    // check, so that the message can be read from it and it gets closed.
    connection.reset(opened);
    Check(status);
    RunScript(setUp);
}

void Database::RunScript(const char* sql) {
    const std::scoped_lock lock(mutex);
    Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

void Database::RollBack() {
    const std::scoped_lock lock(mutex);
    // After some errors SQLite has rolled back by itself, so this may fail without harm.
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

std::vector<Database::Row> Database::Execute(const char* sql, std::span<const Value> parameters) {
    // The lock also covers the error message, which belongs to the connection and would be
    // replaced by another thread's call.
    const std::scoped_lock lock(mutex);

    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const Value& parameter : parameters) {
        // SQLite counts parameters from 1, hence the increment before use.
        Check(std::visit(Binder{statement, ++index}, parameter));
    }

    std::vector<Row> rows;
    while (Check(sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.push_back(ColumnValue(statement, column));
        }
    }
    return rows;
}

int Database::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE) {
        throw StorageError(sqlite3_errmsg(connection.get()));
    }
    return status;
}

}  // namespace vt

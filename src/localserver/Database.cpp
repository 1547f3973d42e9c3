/*
 * Keeps a server's state behind one SQLite connection. The constructor opens the file and runs the
 * schema; after that, Run prepares a statement, binds its values and copies the rows out before
 * the statement is finalized. Run holds the mutex throughout, because Check takes its message from
 * the connection's last error, which another thread's statement could replace.
 */
#include "localserver/Database.h"

#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/core/text/ParseNumber.h"

namespace vt {
namespace {

constexpr int kBusyMilliseconds = 5000;

int Bind(sqlite3_stmt* statement, int place, const Database::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLite keeps the pointer and copies nothing, so the caller's values must outlive the
        // statement, as they do in Run. A blob keeps zero bytes, but it does not equal a TEXT
        // value of the same bytes.
        return sqlite3_bind_blob64(statement, place, text->data(), text->size(), SQLITE_STATIC);
    }
    return sqlite3_bind_int64(statement, place, std::get<int64_t>(value));
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // An integer comes back as its digits, and NULL as a null pointer of length 0, which makes
        // an empty string.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        row.columns.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

int64_t Database::Row::Integer(size_t column) const {
    return ParseNumber<int64_t>(Text(column)).value_or(0);
}

Database::Database(const std::filesystem::path& file, const char* schema) : connection(nullptr, sqlite3_close) {
    std::filesystem::create_directories(file.parent_path());

    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // Comes before the check, since a failed opening usually leaves a handle too, which must be
    // closed and holds the error message.
    connection.reset(opened);
    Check(result);

    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    Check(sqlite3_exec(opened, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr));
    // Runs at every opening, so the schema must bear tables that already exist.
    Check(sqlite3_exec(opened, schema, nullptr, nullptr, nullptr));
}

std::vector<Database::Row> Database::Run(const char* statement, std::initializer_list<Value> values) {
    const std::scoped_lock lock(mutex);

    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), statement, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);

    for (int place = 1; const Value& value : values) {
        Check(Bind(prepared, place++, value));
    }

    std::vector<Row> rows;
    int result = sqlite3_step(prepared);
    for (; result == SQLITE_ROW; result = sqlite3_step(prepared)) {
        rows.push_back(ReadRow(prepared));
    }
    Check(result);
    return rows;
}

void Database::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE) {
        throw std::runtime_error(fmt::format("The server's database failed: {}", sqlite3_errmsg(connection.get())));
    }
}

}  // namespace vt

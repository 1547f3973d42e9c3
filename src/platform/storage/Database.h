#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "platform/core/codec/Bytes.h"
#include "platform/storage/StorageError.h"

struct sqlite3;

namespace vt {

/// An SQLite file. Any thread may run a statement, but a transaction takes in those of all. Failures throw
/// StorageError. Statements are literals, and values only ever go in as parameters.
///
///     database.Run("REPLACE INTO runs VALUES(?, ?)", slot, bytes);
///     for (const auto& [slot, bytes] : database.Rows<int64_t, Bytes>("SELECT slot, run FROM runs")) { ... }
class Database {
public:
    using Value = std::variant<int64_t, double, std::string, Bytes>;
    using Row = std::vector<Value>;

    /// Creates the file if it is missing, and runs the statements of `setUp`.
    Database(const std::filesystem::path& file, const char* setUp);

    /// Statements without parameters, separated by semicolons.
    void RunScript(const char* sql);
    /// Undoes an open transaction, if there is one.
    void RollBack();

    /// A null is read as 0.
    template <class... Parameters>
    std::vector<Row> Run(const char* sql, const Parameters&... parameters) {
        return Execute(sql, std::initializer_list<Value>{Value(parameters)...});
    }

    template <class... Columns, class... Parameters>
    std::vector<std::tuple<Columns...>> Rows(const char* sql, const Parameters&... parameters) {
        std::vector<std::tuple<Columns...>> rows;
        for (Row& row : Run(sql, parameters...)) {
            size_t column = 0;
            rows.push_back({std::get<Columns>(std::move(row.at(column++)))...});
        }
        return rows;
    }

    /// The first column of every row.
    template <class T, class... Parameters>
    std::vector<T> Column(const char* sql, const Parameters&... parameters) {
        std::vector<T> values;
        for (Row& row : Run(sql, parameters...)) {
            values.push_back(std::get<T>(std::move(row.at(0))));
        }
        return values;
    }

    /// The first column of the first row.
    template <class T, class... Parameters>
    std::optional<T> Find(const char* sql, const Parameters&... parameters) {
        std::vector<T> values = Column<T>(sql, parameters...);
        return values.empty() ? std::nullopt : std::optional(std::move(values.front()));
    }

private:
    std::vector<Row> Execute(const char* sql, std::span<const Value> parameters);
    int Check(int status) const;

    std::mutex mutex;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace vt

#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace vt {

/// An SQLite file that holds a server's state. Any thread may use it; every failure throws std::runtime_error.
class Database {
public:
    /// A string may hold any bytes.
    using Value = std::variant<int64_t, std::string>;

    /// Its columns are read as whatever they are asked for.
    struct Row {
        std::vector<std::string> columns;

        const std::string& Text(size_t column) const { return columns.at(column); }
        int64_t Integer(size_t column) const;
    };

    /// Creates the file and its folder if they are missing, and runs the statements of `schema`.
    Database(const std::filesystem::path& file, const char* schema);

    /// Runs one statement, with `values` in the places of its question marks.
    std::vector<Row> Run(const char* statement, std::initializer_list<Value> values = {});

private:
    void Check(int result) const;

    std::mutex mutex;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace vt

#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/storage/Database.h"

namespace vt {

/// What stands behind SettingsStore: an SQLite table `settings(key, value)` and a copy of it in memory, so that only
/// Save touches the disk.
class SettingsDatabase {
public:
    using Value = std::variant<int, std::string>;

    /// Creates the file if it is missing. One that cannot be read throws StorageError and is left as it is.
    explicit SettingsDatabase(const std::filesystem::path& path);

    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    bool Save();

private:
    void Load();
    void WriteChanges();

    std::filesystem::path file;
    Database database;
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string> changedKeys;
};

}  // namespace vt

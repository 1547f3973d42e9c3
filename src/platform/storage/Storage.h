#pragma once

#include <filesystem>

#include "platform/core/system/Descriptor.h"
#include "platform/storage/Folder.h"
#include "platform/storage/SettingsDatabase.h"

namespace vt {

/// Everything that the game keeps on the device. The host or a test holds one, and for as long as it lives the game
/// reaches it through SettingsStore and Files. Its data folder holds:
///
///     settings.sqlite   SettingsStore
///     files/            Files::Data
///     cache/            Files::Cache
///     staging/          files that are still being written
class Storage {
public:
    /// Creates `dataFolder` if it is missing, and closes it to other users.
    /// Throws StorageError, in words fit for the player, if it cannot be used or another process is using it.
    Storage(const std::filesystem::path& dataFolder, const std::filesystem::path& streamingFolder);

    /// Saves the settings.
    ~Storage();

private:
    friend class Files;
    friend class SettingsStore;

    static Storage& Current();

    std::filesystem::path root;
    Descriptor lock;
    SettingsDatabase settings;
    WritableFolder data;
    WritableFolder cache;
    Folder streaming;
};

}  // namespace vt

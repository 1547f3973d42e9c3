#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/codec/Bytes.h"
#include "platform/core/date/DateTime.h"
#include "platform/storage/StorageError.h"

namespace vt {

/// Reads the files under one folder by name, as in "LiveryMaps/Coupe.png". Any thread may use it.
/// Names are often built from what a server sent, so one that could lead out of the folder is refused.
/// That, like every other failure, throws StorageError.
class Folder {
public:
    explicit Folder(std::filesystem::path root) : root(std::move(root)) {}

    bool Exists(std::string_view name) const;
    Bytes Read(std::string_view name) const;

    /// In whole seconds, by the WallClock, so that files age with a virtual clock too.
    DateTime LastWriteTimeUtc(std::string_view name) const;

    /// The sorted names of the files that lie directly in the folder.
    std::vector<std::string> List() const;

    /// For handing a file to something outside the game, such as the phone's share sheet.
    std::filesystem::path PathOf(std::string_view name) const;

protected:
    std::filesystem::path root;
};

/// A folder of the player's own files. It has no sub-folders.
class WritableFolder : public Folder {
public:
    /// Files are put together in `staging`, which must lie on the same disk as `root`.
    WritableFolder(std::filesystem::path root, std::filesystem::path staging)
        : Folder(std::move(root)), staging(std::move(staging)) {}

    /// Creates or replaces a file, durably. Whatever goes wrong, the file is afterwards the old one or the new one.
    /// Lack of room throws DiskFullError.
    void Write(std::string_view name, ByteView content) const;

    /// A file that does not exist is no error.
    void Delete(std::string_view name) const;

private:
    std::filesystem::path staging;
};

}  // namespace vt

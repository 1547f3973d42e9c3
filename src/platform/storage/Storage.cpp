#include "platform/storage/Storage.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

namespace vt {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSettingsFile = "settings.sqlite";
constexpr std::string_view kDataFolder = "files";
constexpr std::string_view kCacheFolder = "cache";
constexpr std::string_view kStagingFolder = "staging";

Storage* current = nullptr;

void MakePrivateFolder(const fs::path& folder) {
    fs::create_directories(folder);

    // Taking a folder such as /tmp away from everybody else would break the machine.
    if ((fs::status(folder).permissions() & fs::perms::sticky_bit) != fs::perms::none) {
        throw StorageError(fmt::format("{} is shared between users; choose a folder inside it", folder.string()));
    }
    fs::permissions(folder, fs::perms::owner_all);
}

/// The system releases the lock however the process ends, so a crash leaves nothing stale behind.
Descriptor Lock(const fs::path& folder) {
    Descriptor lock(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (lock && flock(lock.Number(), LOCK_EX | LOCK_NB) == 0) {
        return lock;
    }
    if (errno == EWOULDBLOCK) {
        throw StorageError(fmt::format("{} is in use by another copy of the game", folder.string()));
    }
    ThrowStorageError("lock", folder);
}

void DeleteAbandonedDrafts(const fs::path& staging) {
    for (const std::string& name : Folder(staging).List()) {
        fs::remove(staging / name);
    }
}

/// Readies the data folder for this process alone, and returns the lock that keeps it so.
Descriptor Claim(const fs::path& root) {
    if (current) {
        throw std::logic_error("A Storage is open already");
    }

    try {
        MakePrivateFolder(root);
        Descriptor lock = Lock(root);
        for (const std::string_view name : {kDataFolder, kCacheFolder, kStagingFolder}) {
            MakePrivateFolder(root / name);
        }
        DeleteAbandonedDrafts(root / kStagingFolder);
        return lock;
    } catch (const fs::filesystem_error& error) {
        ThrowStorageError("prepare", error.path1(), error.code().value());
    }
}

}  // namespace

Storage::Storage(const fs::path& dataFolder, const fs::path& streamingFolder)
    : root(fs::absolute(dataFolder)),
      lock(Claim(root)),
      settings(root / kSettingsFile),
      data(root / kDataFolder, root / kStagingFolder),
      cache(root / kCacheFolder, root / kStagingFolder),
      streaming(streamingFolder) {
    current = this;
}

Storage::~Storage() {
    settings.Save();
    current = nullptr;
}

Storage& Storage::Current() {
    if (!current) {
        throw std::logic_error("No Storage is open");
    }
    return *current;
}

}  // namespace vt

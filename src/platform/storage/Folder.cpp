/*
 * Turns names into paths under a root folder and does the file work there with system calls.
 * PathOf vets a name before it is looked up, read, written or deleted. A write first fills a
 * Draft, a uniquely named file in the staging folder, then dates it, flushes it and renames it
 * over the target, so the target never holds half of the content.
 */
#include "platform/storage/Folder.h"

#include <algorithm>
#include <cstdlib>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/date/WallClock.h"
#include "platform/core/system/Descriptor.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// Trailing slashes count as an empty last step, so "a/" is refused like "a/../b", while "a/b.png"
// passes. A zero byte is refused because system calls would end the name there.
bool StaysInsideItsFolder(std::string_view name) {
    const fs::path path(name);
    const auto isNoName = [](const fs::path& step) { return step.empty() || step == "." || step == ".."; };
    return !name.empty() && name.find('\0') == std::string_view::npos && path.is_relative() &&
           std::ranges::none_of(path, isNoName);
}

/// A file that is still being written. It disappears unless it is moved into its place.
class Draft {
public:
    // The members must be initialised in this order: mkostemp writes the unique name into path,
    // and Require names target in its message.
    Draft(const fs::path& staging, fs::path target)
        : target(std::move(target)), path(staging / "XXXXXX"), file(mkostemp(path.data(), O_CLOEXEC)) {
        Require(static_cast<bool>(file));
    }

    // A draft that is still open was not moved, so its staging file is removed, also when an
    // exception unwinds Write.
    ~Draft() {
        if (file) {
            unlink(path.c_str());
        }
    }

    // One write may take only part of the content, so the rest is offered again until nothing is
    // left.
    void Append(ByteView content) {
        while (!content.empty()) {
            const ssize_t written = TEMP_FAILURE_RETRY(write(file.Number(), content.data(), content.size()));
            Require(written >= 0);
            content = content.subspan(written);
        }
    }

    // Must follow Append, because writing would set the modification time to the system's clock
    // again.
    void Date(DateTime time) {
        const timespec stamp{.tv_sec = time.ToUnixSeconds()};
        const timespec accessedAndModified[] = {stamp, stamp};
        Require(futimens(file.Number(), accessedAndModified) == 0);
    }

    void MoveIntoPlace() {
        // The content has to be on the disk before the name points to it, or a power cut could
        // leave the target empty.
        Require(fsync(file.Number()) == 0);
        Require(rename(path.c_str(), target.c_str()) == 0);
        file.Close();

        // The new name survives a power cut only once its folder is on the disk as well.
        const Descriptor folder(open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        // A failure here still throws, although the target already has its new content.
        Require(folder && fsync(folder.Number()) == 0);
    }

private:
    void Require(bool succeeded) const {
        if (!succeeded) {
            ThrowStorageError("write", target);
        }
    }

    fs::path target;
    std::string path;
    Descriptor file;
};

}  // namespace

// An error while looking counts as a missing file, but a refused name still throws.
bool Folder::Exists(std::string_view name) const {
    std::error_code ignored;
    return fs::is_regular_file(PathOf(name), ignored);
}

Bytes Folder::Read(std::string_view name) const {
    const fs::path path = PathOf(name);
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file) {
        ThrowStorageError("read", path);
    }

    constexpr size_t kChunkBytes = 64 * 1024;
    uint8_t chunk[kChunkBytes];
    Bytes content;
    // A length of 0 is the end of the file; -1 counts as true and so reaches the check inside the
    // loop.
    while (const ssize_t length = TEMP_FAILURE_RETRY(read(file.Number(), chunk, kChunkBytes))) {
        if (length < 0) {
            ThrowStorageError("read", path);
        }
        content.insert(content.end(), chunk, chunk + length);
    }
    return content;
}

DateTime Folder::LastWriteTimeUtc(std::string_view name) const {
    const fs::path path = PathOf(name);
    struct stat status;
    if (stat(path.c_str(), &status) != 0) {
        ThrowStorageError("read", path);
    }
    return DateTime::FromUnixSeconds(status.st_mtime);
}

std::vector<std::string> Folder::List() const {
    std::vector<std::string> names;
    try {
        for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
            if (entry.is_regular_file()) {
                names.push_back(entry.path().filename());
            }
        }
    } catch (const fs::filesystem_error& error) {
        ThrowStorageError("list", root, error.code().value());
    }
    // A directory is iterated in no particular order.
    std::ranges::sort(names);
    return names;
}

fs::path Folder::PathOf(std::string_view name) const {
    if (!StaysInsideItsFolder(name)) {
        throw StorageError(fmt::format("{:?} is not the name of a file in {}", name, root.string()));
    }
    return root / name;
}

void WritableFolder::Write(std::string_view name, ByteView content) const {
    Draft draft(staging, PathOf(name));
    draft.Append(content);
    draft.Date(WallClock::UtcNow());
    draft.MoveIntoPlace();
}

void WritableFolder::Delete(std::string_view name) const {
    const fs::path path = PathOf(name);
    if (unlink(path.c_str()) != 0 && errno != ENOENT) {
        ThrowStorageError("delete", path);
    }
}

}  // namespace vt

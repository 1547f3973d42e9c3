/*
 * Builds the message for a failed system call, and throws DiskFullError when the device, a quota
 * or the file size limit is exhausted.
 */
#include "platform/storage/StorageError.h"

#include <system_error>

#include <fmt/format.h>

namespace vt {

void ThrowStorageError(std::string_view verb, const std::filesystem::path& path, int code) {
    const std::string message =
        fmt::format("Cannot {} {}: {}", verb, path.string(), std::generic_category().message(code));
    if (code == ENOSPC || code == EDQUOT || code == EFBIG) {
        throw DiskFullError("Disk full. " + message);
    }
    throw StorageError(message);
}

}  // namespace vt

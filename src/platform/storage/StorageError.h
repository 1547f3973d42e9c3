#pragma once

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace vt {

/// Something could not be read from or written to the device.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A write failed for lack of room, which is the one storage error that the player can mend.
class DiskFullError : public StorageError {
public:
    using StorageError::StorageError;
};

/// Throws the error that fits a system call's failure to `verb` the file at `path`.
[[noreturn]] void ThrowStorageError(std::string_view verb, const std::filesystem::path& path, int code = errno);

}  // namespace vt

#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace vt {

/// Where profiles lie in the settings store. `id` is an account's, and may be empty.
struct ProfileKeys {
    static constexpr std::string_view kLastAccount = "LastGamePlayer";

    static std::string Document(std::string_view id) { return fmt::format("GamePlayer{}", id); }
    /// 1 once this device has saved the profile. A cloud copy is then merged with it instead of replacing it.
    static std::string SavedLocally(std::string_view id) { return fmt::format("GamePlayerLocal{}", id); }
    /// A document that could not be loaded, and has been replaced by a new profile.
    static std::string Backup(std::string_view id, std::string_view label) {
        return fmt::format("BackupSave|{}|{}", id, label);
    }
};

}  // namespace vt

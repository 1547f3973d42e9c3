#pragma once

#include <string>
#include <string_view>

namespace vt {

/// The key-value store of the open Storage, for the main thread. Keys and strings hold any bytes.
/// A change can be read back at once, and reaches the disk at the next Save or when the Storage closes.
class SettingsStore {
public:
    static bool Has(std::string_view key);

    // A key holds a string or an integer. Asking for the other kind gives the fallback, as a missing key does.
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static int GetInt(std::string_view key, int fallback = 0);

    static void SetString(std::string_view key, std::string value);
    static void SetInt(std::string_view key, int value);
    static void Delete(std::string_view key);

    /// Makes all changes durable, or none of them. A failure does not throw, because a full disk must not cut short
    /// whatever the player was doing: it is logged, the result is false, and the changes wait for the next Save.
    static bool Save();
};

}  // namespace vt

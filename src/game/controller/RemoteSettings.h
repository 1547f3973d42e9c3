#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/json/JsonNode.h"
#include "platform/scene/Routine.h"

namespace vt {

/// The JSON object that the gateway hands out at every launch. The last good one is kept for the next launch.
class RemoteSettings {
public:
    static constexpr std::string_view kCacheKey = "VTRemoteSetting";

    /// Applies the cached text, unless some text has been tried already. Every read does this first.
    static void Init();
    /// Applies the cache again, and then fetches fresh settings.
    static Routine GetAndProcess();
    /// Applies a text, and caches it when `save` is set. Anything but a JSON object changes nothing.
    static void SaveAndProcess(const std::string& data, bool save);

    static bool HasKey(std::string_view key) { return Find(key) != nullptr; }
    static bool GetBool(std::string_view key, bool fallback);
    static float GetFloat(std::string_view key, float fallback);
    static int GetInt(std::string_view key, int fallback);
    static std::string GetString(std::string_view key, std::string_view fallback = "");

private:
    static const JsonNode* Find(std::string_view key);

    static inline std::optional<JsonNode> settings;
    static inline bool hasTriedText = false;
    static const bool forgotten;  ///< both go with the engine
};

}  // namespace vt

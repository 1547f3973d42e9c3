/*
 * Holds the remote settings as parsed JSON and answers typed lookups, with the caller's fallback
 * for a missing key. Text from the local cache and from the server takes the same path through
 * SaveAndProcess, which replaces the settings only if the text parses to an object and then tells
 * the game. A lookup made before any text was tried reads the cache first.
 */
#include "game/controller/RemoteSettings.h"

#include "game/controller/Game.h"
#include "online/AWSServer.h"
#include "platform/core/log/Console.h"
#include "platform/scene/Engine.h"
#include "platform/storage/SettingsStore.h"

namespace vt {
namespace {

std::optional<JsonNode> ParseObject(std::string_view text) {
    try {
        // Valid JSON such as [1] is refused too, since lookups need keys.
        if (JsonNode parsed = JsonNode::Parse(text); parsed.IsObject()) {
            return parsed;
        }
        Console::Error("The remote settings are damaged: they are not an object");
    } catch (const MalformedDataError& error) {
        Console::Error("The remote settings are damaged: {}", error.what());
    }
    return std::nullopt;
}

}  // namespace

const bool RemoteSettings::forgotten = Engine::ForgetAtEnd([] {
    settings.reset();
    hasTriedText = false;
});

void RemoteSettings::Init() {
    if (!hasTriedText) {
        SaveAndProcess(SettingsStore::GetString(kCacheKey), false);
    }
}

Routine RemoteSettings::GetAndProcess() {
    if (!Game::AWSRemoteConfig) {
        co_return;
    }

    Console::Info("RemoteSettings Start");
    // The cached settings apply while the request runs, and stay if it fails.
    SaveAndProcess(SettingsStore::GetString(kCacheKey), false);
    co_await AWSServer::GetRemoteSettings([](const std::string& body) { SaveAndProcess(body, true); });
    Console::Info("RemoteSettings Done");
}

void RemoteSettings::SaveAndProcess(const std::string& data, bool save) {
    // Set before anything can return or call out. An empty or damaged cache is thus not read again
    // at each lookup, and a lookup made by HandleRemoteSettings does not come back here through
    // Init.
    hasTriedText = true;
    // A failed request gives an empty body, which must not cost the next launch its cache.
    if (!Game::AWSRemoteConfig || data.empty()) {
        return;
    }

    std::optional<JsonNode> parsed = ParseObject(data);
    if (!parsed) {
        return;
    }

    settings = std::move(parsed);
    Singleton<Game>::DoIfNotNull([](Game& game) { game.Guard([&] { game.HandleRemoteSettings(); }); });
    // Text from the cache need not be written back, and damaged text never gets this far.
    if (save) {
        SettingsStore::SetString(kCacheKey, data);
        SettingsStore::Save();
    }
}

bool RemoteSettings::GetBool(std::string_view key, bool fallback) {
    const JsonNode* member = Find(key);
    return member != nullptr ? member->AsBool() : fallback;
}

float RemoteSettings::GetFloat(std::string_view key, float fallback) {
    const JsonNode* member = Find(key);
    return member != nullptr ? member->AsFloat() : fallback;
}

int RemoteSettings::GetInt(std::string_view key, int fallback) {
    const JsonNode* member = Find(key);
    return member != nullptr ? member->AsInt() : fallback;
}

std::string RemoteSettings::GetString(std::string_view key, std::string_view fallback) {
    const JsonNode* member = Find(key);
    return member != nullptr ? member->text : std::string(fallback);
}

// The pointer leads into the current settings and dies when they are replaced, so the getters copy
// the value at once.
const JsonNode* RemoteSettings::Find(std::string_view key) {
    Init();
    return settings ? settings->Find(key) : nullptr;
}

}  // namespace vt

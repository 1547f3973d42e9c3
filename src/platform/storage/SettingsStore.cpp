/*
 * Passes each call on to the settings of the open Storage, and throws std::logic_error while none
 * is open.
 */
#include "platform/storage/SettingsStore.h"

#include "platform/storage/Storage.h"

namespace vt {

bool SettingsStore::Has(std::string_view key) {
    return Storage::Current().settings.Find(key) != nullptr;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) {
    // Find returns null for a missing key, and get_if returns null both for that and for a value
    // of the other kind, so a single check covers both cases.
    const auto* value = std::get_if<std::string>(Storage::Current().settings.Find(key));
    return value ? *value : std::string(fallback);
}

int SettingsStore::GetInt(std::string_view key, int fallback) {
    const auto* value = std::get_if<int>(Storage::Current().settings.Find(key));
    return value ? *value : fallback;
}

void SettingsStore::SetString(std::string_view key, std::string value) {
    Storage::Current().settings.Set(key, std::move(value));
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Storage::Current().settings.Set(key, value);
}

void SettingsStore::Delete(std::string_view key) {
    Storage::Current().settings.Delete(key);
}

bool SettingsStore::Save() {
    return Storage::Current().settings.Save();
}

}  // namespace vt

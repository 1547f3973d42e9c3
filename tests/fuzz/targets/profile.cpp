#include "game/profile/GamePlayer.h"
#include "game/profile/ProfileKeys.h"
#include "platform/storage/SettingsStore.h"
#include "tests/fuzz/FuzzWorld.h"

// The profile as this device stores it, and as a packed cloud document brings it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vt::FuzzWorld::Get();
    const vt::ByteView bytes = vt::InputOf(data, size);

    vt::SettingsStore::SetString(vt::ProfileKeys::Document("fuzz"), vt::ToText(bytes));
    vt::Refused([] { vt::GamePlayer::LoadOrCreate(std::string_view("fuzz")); });
    vt::Refused([&] { vt::GamePlayer::LoadOrCreate(bytes); });
    return 0;
}

#include "game/controller/RemoteSettings.h"
#include "tests/fuzz/FuzzWorld.h"

// The gateway's remote settings, applied to the running game as at a launch.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vt::FuzzWorld& world = vt::FuzzWorld::Get();
    vt::Refused([&] { vt::RemoteSettings::SaveAndProcess(vt::ToText(vt::InputOf(data, size)), false); });
    world.RunFrames(1);
    return 0;
}

/*
 * Writes the same input as the saved state of three kinds of event, and has each kind's loader
 * read it back. Each file is planted just before its load, and a refusal by one loader leaves the
 * next its turn.
 */
#include "events/EventStateFiles.h"
#include "events/SpeedHunterData.h"
#include "events/VeloRankState.h"
#include "platform/storage/Files.h"
#include "progress/DailyStarsData.h"
#include "tests/fuzz/FuzzWorld.h"

namespace vt {
namespace {

// Has to match the number 7 given to DailyStarsData, or that loader would look for another file
// than the one planted.
constexpr std::string_view kId = "7";

void Plant(std::string_view prefix, ByteView bytes) {
    Files::Data().Write(EventStateFiles(prefix).NameOf(kId), bytes);
}

/// The same bytes as the state file of each kind of event.
void ReadStates(ByteView bytes) {
    FuzzWorld::Get();
    Plant("velorank_", bytes);
    Refused([] { VeloRankState::Load(std::string(kId)); });
    Plant("speedhunter_", bytes);
    Refused([] { SpeedHunterData::Load(std::string(kId)); });
    Plant("dailystars_", bytes);
    Refused([] { DailyStarsData::Load(7); });
}

}  // namespace
}  // namespace vt

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vt::ReadStates(vt::InputOf(data, size));
    return 0;
}

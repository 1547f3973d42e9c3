/*
 * Reads an input as a recorded run in two ways: directly from the bytes, and through files planted
 * where the game keeps league races and challenges. Each read is guarded on its own, so a refusal
 * does not hide the readers after it.
 */
#include "platform/storage/Files.h"
#include "race/record/CarRecord.h"
#include "race/record/CarRecordSave.h"
#include "tests/fuzz/FuzzWorld.h"

namespace vt {
namespace {

// The path and the loaders share these values, so that the loaders meet the planted file.
constexpr auto kLeague = MetaGame::League::League1;
constexpr int32_t kRace = 0;
constexpr std::string_view kChallenge = "fuzz";

/// A recorded run as bytes, and as the files of a league race and of a challenge that hold one.
void ReadRun(ByteView bytes) {
    FuzzWorld::Get();
    Refused([&] { CarRecord record(bytes); });
    Refused([&] { CarRecord::ReadFistPositionFrom(bytes); });
    Refused([&] { CarRecord::DecodeControls(bytes); });

    // Slot 0 holds the input for the three league readers that follow, and each input replaces the
    // one before.
    Files::Data().Write(CarRecordSave::GetFilePath(kLeague, kRace, 0), bytes);
    Refused([] { CarRecordSave::LoadAllLocal(kLeague, kRace); });
    Refused([] { CarRecordSave::LoadLocal(kLeague, kRace, 0, {}, false); });
    Refused([] { CarRecordSave::GetRecentResults(kLeague, kRace); });

    // The same bytes again, this time under the challenge's name.
    Files::Data().Write(CarRecordSave::GetFilePathChallenge(kChallenge, 0, 0), bytes);
    Refused([] { CarRecordSave::LoadLocalChallenge(kChallenge, 0, 0); });
    Refused([] { CarRecordSave::LoadLocalDeadlineChallenge(kChallenge); });
}

}  // namespace
}  // namespace vt

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vt::ReadRun(vt::InputOf(data, size));
    return 0;
}

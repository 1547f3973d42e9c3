/*
 * Turns a time-trial record into a ghost run or a sort key, and picks the zone for a challenge.
 */
#include "events/TimeTrialRecord.h"

#include <cmath>

#include "framework/utilities/LHelp.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "race/record/CarRecordSave.h"

namespace vt {

VT_RECORD(TimeTrialRecord, UserID, Name, Plate, Car, ReplayData, Result, RecordedLenght);

std::shared_ptr<CarRecordSave> TimeTrialRecord::GetCRS() const {
    // `at` throws if there is no car, so callers check `CanBeGhost` or the car list first.
    const CarDataRecord& car = *Car.at(0);
    return std::make_shared<CarRecordSave>(MetaGame::League::League1, 0, 0, 0, car.type, Name, Plate, Result,
                                           RecordedLenght, car.rank, car.upgrade, car.level, UserID, car.GetUAD(),
                                           ReplayData);
}

void TimeTrialRecord::SetGP(const GamePlayer& player) {
    UserID = player.CloudKitID;
    Name = player.Name;
    Plate = player.Plate;
}

int32_t TimeTrialRecord::RankingKey() const {
    constexpr float kStepsPerSecond = 10'000;
    constexpr int32_t kNoResult = (1 << 30) - 1;

    // Results come from other players, so they may be anything, not even numbers.
    const float steps = Result * kStepsPerSecond;
    // 12.3456 seconds become 123456. The range is tested before rounding, as an oversized value
    // does not fit the integer, and NaN fails the comparison, so both get `kNoResult`.
    return Raced() && std::abs(steps) < static_cast<float>(kNoResult) ? RoundToInt(steps) : kNoResult;
}

MetaGame::Zone ZoneOfChallenge(std::string_view id) {
    // Widened before `abs`, because the lowest 32-bit value has no positive counterpart in 32
    // bits.
    const int64_t hash = std::abs(int64_t{LHelp::StringToHash(id)});
    const int64_t zones = std::ssize(Game::zoneArt->Set);
    // A hash of -7 with 5 zones gives zone 2. Players agree as long as they have the same number
    // of zones.
    return static_cast<MetaGame::Zone>(zones > 0 ? hash % zones : hash);
}

}  // namespace vt

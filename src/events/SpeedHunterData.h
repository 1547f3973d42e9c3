#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/CarDataRecord.h"
#include "events/SpeedHunterBaseData.h"

namespace vt {

/// One member's best run in a time-trial room. Its stored fields travel in their binary form.
struct SpeedHunterRecord {
    std::string UserID;
    std::string Name;
    std::string Plate;
    std::vector<std::shared_ptr<CarDataRecord>> Car;  ///< at most one
    Bytes ReplayData;
    float Result = 0;  ///< seconds; 0 before the first run
    float RecordedLenght = 0;

    // Not stored: set by ranking.
    int32_t Place = 0;          ///< from 1
    float ReferenceResult = 0;  ///< the leader's
};

/// A time-trial room in full, as its own file holds it.
struct SpeedHunterData : SpeedHunterBaseData {
    bool Finished = false;      ///< the server has closed the results
    int64_t EndTime = 0;        ///< stored date
    MetaGame::League League{};  ///< the player's when joining; the server's answers carry none
    std::vector<std::shared_ptr<SpeedHunterRecord>> Records;
};

}  // namespace vt

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/CarDataRecord.h"
#include "progress/DailyStarsBaseData.h"

namespace vt {

/// One participant's best run of a daily stars challenge.
struct DailyStarsRecord {
    std::string UserID;
    std::string Name;
    std::string Plate;
    std::vector<std::shared_ptr<CarDataRecord>> Car;  ///< at most one
    Bytes ReplayData;                                 ///< empty when the server did not send it
    float Result = 0;                                 ///< seconds; 0 before the first run
    float RecordedLenght = 0;

    // Not stored: set by ranking.
    int32_t Place = 0;          ///< from 1
    float ReferenceResult = 0;  ///< the leader's
};

/// A daily stars challenge in full, as its own file holds it.
struct DailyStarsData : DailyStarsBaseData {
    bool Finished = false;   ///< the final standings have been fetched
    int32_t TotalStars = 0;  ///< of all participants; it never falls
    uint64_t Claimed = 0;    ///< a bit for each collected milestone
    std::vector<std::shared_ptr<DailyStarsRecord>> Records;
};

}  // namespace vt

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/CarDataRecord.h"
#include "events/VeloRankStateBase.h"

namespace vt {

/// A member of a week's group.
struct VeloRankRecord {
    std::string UserID;
    std::string Name;
    std::string Plate;
};

/// One member's best run of one day.
struct VeloRankDayRecord {
    std::string UserID;
    float ResultTime = 0;  ///< seconds; 0 or less before the first run
    float ReplayTime = 0;  ///< seconds that the recording covers
    Bytes ReplayData;
    std::vector<std::shared_ptr<CarDataRecord>> Car;  ///< at most one
};

struct VeloRankDay {
    std::vector<std::shared_ptr<VeloRankDayRecord>> Records;
};

/// A week of the ranking event in full, as its own file holds it.
struct VeloRankState : VeloRankStateBase {
    int64_t EndTime = 0;  ///< stored date; 0 until the server has told it
    int32_t Tier = 0;
    uint32_t Week = 0;
    bool Finished = false;            ///< the server has closed the results
    bool UpdatedAfterTimeup = false;  ///< this came from the server after the week's end
    std::vector<std::shared_ptr<VeloRankRecord>> Players;
    std::vector<std::shared_ptr<VeloRankDay>> Days;

    /// Fills the week up with empty days first. None for a day that it does not have.
    std::shared_ptr<VeloRankDay> GetDay(int32_t day);
    /// The player's record of that day, which is added when there is none.
    std::shared_ptr<VeloRankDayRecord> GetMyDay(int32_t day);
};

}  // namespace vt

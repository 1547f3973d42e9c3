#pragma once

#include <cstdint>
#include <memory>

namespace vt {

struct BEStage;

/// The player's progress on one stage of the big event.
struct BEStageData {
    int32_t Idx = 0;        ///< position in the ladder
    int32_t Collected = 0;  ///< the most tokens of one run
    int32_t Claimed = 0;    ///< tokens already paid out

    // Not stored: set again on every update.
    std::shared_ptr<BEStage> ReferenceStage;
};

}  // namespace vt

/*
 * Works out what a big event stage still owes and whether it is open, using the `ReferenceStage`
 * that BigEventConfig binds on update.
 */
#include "events/BEStageData.h"

#include <algorithm>

#include "events/BigEventConfig.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(BEStageData, Idx, Collected, Claimed);

int32_t BEStageData::Payout() const {
    if (!HasPayout() || !ReferenceStage) {
        return 0;
    }
    // With 30 collected, 10 claimed and a maximum of 15, the difference of 20 is cut to 15.
    return std::min(Collected - Claimed, ReferenceStage->MaxCount);
}

bool BEStageData::IsLocked(const GamePlayer& player) const {
    if (Idx <= 0 || !ReferenceStage) {
        return false;
    }
    const auto& stages = player.EventStages;
    // A missing previous stage counts as not passed.
    if (Idx > std::ssize(stages) || !stages[Idx - 1]) {
        return true;
    }
    return stages[Idx - 1]->Collected < ReferenceStage->PrevConditionCount;
}

}  // namespace vt

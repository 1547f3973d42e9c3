/*
 * Resolves a room entry to its full state.
 */
#include "events/SpeedHunterBaseData.h"

#include "events/SpeedHunterData.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(SpeedHunterBaseData, ID, IsDebug);

std::shared_ptr<SpeedHunterData> SpeedHunterBaseData::ToData() {
    // An entry that is already a full room returns itself. shared_from_this needs the entry to be
    // owned by a shared_ptr.
    if (auto full = std::dynamic_pointer_cast<SpeedHunterData>(shared_from_this())) {
        return full;
    }

    if (!CachedData) {
        CachedData = SpeedHunterData::Load(ID);
    }
    return CachedData;
}

}  // namespace vt

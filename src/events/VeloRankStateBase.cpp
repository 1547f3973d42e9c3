/*
 * Turns a profile entry into the full week: an entry that already is one returns itself, and a
 * bare one loads its file once.
 */
#include "events/VeloRankStateBase.h"

#include "events/VeloRankState.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(VeloRankStateBase, ID);

std::shared_ptr<VeloRankState> VeloRankStateBase::ToData() {
    if (auto full = std::dynamic_pointer_cast<VeloRankState>(shared_from_this())) {
        return full;
    }

    if (!CachedData) {
        CachedData = VeloRankState::Load(ID);
    }
    return CachedData;
}

}  // namespace vt

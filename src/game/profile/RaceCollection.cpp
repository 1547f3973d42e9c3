#include "game/profile/RaceCollection.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_ENUM(RaceCollectionState, Future, Won, Lost);
VT_RECORD(RaceCollection, state, basic, win, pickups, HCDrops, Magnet);

int32_t RaceCollection::GetUniAmount(UniAmount::Type type, std::string_view id) const {
    return UniAmount::GetUniAmount(UniAmount::Merge(basic, win, pickups), type, id);
}

}  // namespace vt

/*
 * Switches the whole node on or off according to whether the raced track is listed, and can be
 * called again for another track.
 */
#include "race/track/scenery/WaypointSetGroupHider.h"

#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"
#include "race/track/Track.h"

namespace vt {

VT_CLASS(WaypointSetGroupHider, MPBehaviour, multiton, VisibleIn);

void WaypointSetGroupHider::ShowFor(Ref<Track> raced) {
    if (!VisibleIn.empty()) {
        GetNode().SetActive(Holds(VisibleIn, raced));
    }
}

}  // namespace vt

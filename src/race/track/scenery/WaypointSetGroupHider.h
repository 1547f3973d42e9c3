#pragma once

#include <vector>

#include "framework/component/MPBehaviour.h"
#include "framework/component/Multiton.h"

namespace vt {

class Track;

/// Scenery that belongs to only some of a scene's tracks.
class WaypointSetGroupHider final : public MPBehaviour {
public:
    std::vector<Ref<Track>> VisibleIn;  ///< without any, the node is left as it is

    void ShowFor(Ref<Track> raced);

private:
    VT_DESCRIBED;

    Multiton<WaypointSetGroupHider> multiton;
};

}  // namespace vt

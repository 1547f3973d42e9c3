#pragma once

#include <limits>
#include <vector>

#include "platform/ui/graphics/MeshEffect.h"

namespace vt {

class Graphic;

/// Where flying rewards land. Its graphic is unseen, except that each hit sends out a copy that grows and fades.
class SinkEffect final : public MeshEffect {
public:
    float LastBump = std::numeric_limits<float>::lowest();  ///< game time

    /// Hits that come close together make one pulse.
    void Bump(bool skipSound = false);

    void Rewrite(FlatMesh& mesh) override;

private:
    void OnWake() override;

    static Routine Pulse(Ref<SinkEffect> sink);
    /// False when the last pulse has faded.
    bool AgePulses();
    Graphic& GetGraphic() const;

    float scaleTime = 1;       ///< seconds in a pulse
    std::vector<float> times;  ///< what is left of each pulse, oldest first
    RoutineHandle Processing;
    FlatMesh output;
};

}  // namespace vt

#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace vt {

/// Lets one piece of scenery stand in several places: it jumps to whichever is nearest the middle of the view.
class CameraNearest final : public Component {
public:
    std::vector<Ref<Node>> positions;  ///< besides the one where it starts

private:
    struct Placement {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    void OnWake() override;
    void OnFrame() override;

    std::vector<Placement> placements;
    size_t currentPos = 0;
};

}  // namespace vt

#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace vt {

class Camera;

/// Tells when spheres come into a camera's view and leave it. It looks once a frame, after every other late step,
/// whether or not anything is drawn. A sphere starts unseen.
class VisibilityGroup final : public Component {
public:
    struct Sphere {
        Vec3 center;  ///< in the world
        float radius = 0;
    };

    struct Change {
        size_t index = 0;
        bool isVisible = false;
    };

    OptionalRef<Camera> camera;  ///< nothing changes while there is none
    Event<Change> onChanged;

    /// Gives the sphere's index.
    size_t Add(Sphere sphere);
    /// Forgets every sphere, without telling anybody.
    void Clear() { watched.clear(); }

private:
    struct Watched {
        Sphere sphere;
        bool isVisible = false;
    };

    int StepOrder() const override;
    void OnLateFrame() override;

    std::vector<Watched> watched;
};

}  // namespace vt

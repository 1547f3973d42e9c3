#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/physics/geometry/MeshCopy.h"
#include "platform/scene/Component.h"

namespace vt {

/// Marks the ground that a mesh covers as being of a kind, such as sand. It stops nothing, and casts do not see it.
/// The kinds are listed in the physics settings.
class GroundArea final : public Component {
public:
    OptionalRef<Mesh> mesh;

    /// Throws for a name that is not listed.
    void SetKind(std::string_view name);

    /// The place of a kind in the list, or -1.
    static int NumberOf(std::string_view kind);
    /// Whether a running area lies within `radius` of the point. `kinds` has the bit of each wanted kind's number set.
    static bool IsAnyNear(Vec3 point, float radius, uint32_t kinds);

    void OnLoaded() override { SetKind(kind); }

private:
    VT_DESCRIBED;

    void OnEnable() override;
    void OnDisable() override;

    std::string kind;
    uint32_t kindBit = 0;
    MeshCopy copy;
};

}  // namespace vt

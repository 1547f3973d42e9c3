#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/core/math/Types.h"
#include "platform/scene/Layers.h"
#include "platform/scene/content/Assets.h"

namespace vt {

/// The rules of content/settings/Physics.yaml.
class PhysicsSettings final : public Asset {
public:
    Vec3 gravity;
    std::vector<std::string> groundAreas;  ///< at most 32 names; an area's number is its place here

    /// Whether colliders on the two layers notice each other at all.
    bool LayersMeet(int a, int b) const { return !passed[a].Has(b) && !passed[b].Has(a); }

    void OnLoaded() override;

private:
    VT_DESCRIBED;

    std::map<std::string, LayerMask> passThrough;
    std::array<LayerMask, Layers::kCount> passed;
};

}  // namespace vt

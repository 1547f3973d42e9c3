#pragma once

#include <array>

#include "platform/core/math/Color.h"
#include "platform/scene/Ref.h"

namespace vt {

class Light;
class Material;

/// The soft light that comes from all round, as second-order spherical harmonics. It starts black.
struct AmbientProbe {
    /// The colours that multiply 1, x, y, z, xy, yz, zx, 3z² - 1 and x² - y² of a surface's normal.
    std::array<Vec3, 9> terms;

    /// One colour on surfaces that face up, blending into another on those that face down.
    static AmbientProbe FromSkyAndGround(Color sky, Color ground);

    /// Adds a light that lies in the unit direction `towardsLight`.
    void AddLight(Vec3 towardsLight, Color color, float intensity);

    /// The light on a surface with this unit normal.
    Vec3 LightOn(Vec3 normal) const;
};

/// Hides things evenly between two distances in front of the camera.
struct Fog {
    bool enabled = false;
    Color color;
    float start = 0;
    float end = 300;
};

/// The surroundings that every camera draws with.
struct Lighting {
    static constexpr Color kDefaultSkyLight{0.5f, 0.54f, 0.64f};
    static constexpr Color kDefaultGroundLight{0.3f, 0.28f, 0.28f};

    Ref<Material> sky;
    Fog fog;
    AmbientProbe ambient = AmbientProbe::FromSkyAndGround(kDefaultSkyLight, kDefaultGroundLight);
    /// While this one is not running, a camera takes the first running sun on a layer that it sees.
    Ref<Light> sun;
};

}  // namespace vt

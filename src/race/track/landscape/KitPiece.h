#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/core/math/Color.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/scene/MeshRenderer.h"

namespace vt {

/// A low-polygon model made of a few simple shapes: a tree, a house, a gate. It stands on the origin, in metres.
class KitPiece final : public Asset {
public:
    static constexpr std::string_view kContentFolder = "kit";
    /// The mesh part of the shapes that glow. Part 0 is lit.
    static constexpr size_t kGlowingPart = 1;
    /// The mesh part of windows, which a night's lighting lights from within.
    static constexpr size_t kWindowPart = 2;
    /// The mesh part of light that falls on what lies below, such as a lamp's on the road, and adds to it. Such a shape
    /// is only its top face, which fades from the middle out to nothing at its rim.
    static constexpr size_t kLightPart = 3;

    /// Content writes `[Column, [0, 2, 0], [5, 7, 5], "#2f7d4f", 0]`, which is a cone that stands 2 metres up.
    struct Shape {
        /// A column has six sides and a drum twelve. A roof's ridge runs along z.
        enum class Form { Box, Column, Drum, Ball, Roof };

        Form form = Form::Box;
        Vec3 at;  ///< the middle of its base
        Vec3 size{1};
        std::optional<Color> color;  ///< without one it takes the tint of each placement
        float taper = 1;             ///< the top's size, as a share of the base's
        Vec3 rotation;               ///< degrees, about `at`
        bool glows = false;
        bool window = false;
        bool light = false;
        /// On a piece shown by itself, whether the shape is drawn into shadow maps: a detail that lies within the
        /// outline of the others throws nothing of its own. Scattered pieces throw the shadows of all their shapes.
        bool castsShadow = true;
        /// Whether the shape is seen. On a piece shown by itself, one that is not stands in for finer shapes in
        /// shadow maps, where its fewer faces throw much the same shadow for less; a scattered piece leaves it out.
        bool drawn = true;
        int count = 1;  ///< copies, each moved on by `step` and turned further about y by `turn`
        Vec3 step;
        float turn = 0;
    };

    std::vector<Shape> shapes;
    float sway = 0;  ///< the share of the wind's sway that it gains with each metre of height

    void AddTo(MeshData& mesh, const Mat4& pose, Color tint) const;
    /// The piece by itself, for all who show it on a node.
    Ref<Mesh> SharedMesh();
    /// Its shapes that cast shadows, for all who show it on a node; none while all that are drawn do, and no others.
    Ref<Mesh> SharedShadowMesh();

    void OnLoaded() override;

private:
    struct Facet {
        std::array<Vec3, 3> corners;
        std::optional<Color> color;
        std::array<float, 3> strengths{1, 1, 1};  ///< the share of the colour's alpha at each corner
        size_t part = 0;
        bool castsShadow = true;
        bool drawn = true;
    };

    void AddTo(MeshData& mesh, const Mat4& pose, Color tint, bool castersOnly) const;

    void AddFacets(const Shape& shape, Vec3 at, Quat rotation);

    std::vector<Facet> facets;
    Ref<Mesh> sharedMesh;
    Ref<Mesh> sharedShadowMesh;
};

/// Shows a piece of the kit on its node.
class KitModel final : public MeshRenderer {
public:
    Ref<KitPiece> piece;

private:
    void OnWake() override;
};

}  // namespace vt

#pragma once

#include <limits>
#include <vector>

#include "platform/core/math/Color.h"
#include "platform/core/math/Frustum.h"
#include "platform/scene/Ref.h"

namespace vt {

class Batches;
class Camera;
class DrawList;
class Material;
class Mesh;

/// Anything that gets drawn, between Graphics::Add and Graphics::Remove. These calls come only when something is really
/// drawn, maybe several times a frame. They must not enable, disable or destroy anything.
class Drawable {
public:
    virtual void DrawInCamera(DrawList& /*list*/) {}
    /// The list's meshes become shadows.
    virtual void DrawShadow(DrawList& /*list*/) {}
    /// Over every camera, in screen pixels, without a depth test.
    virtual void DrawOverlay(DrawList& /*list*/) {}

protected:
    ~Drawable() = default;
};

/// Where something stands, and when it is drawn.
struct Placement {
    Mat4 toWorld;       ///< in an overlay, to screen pixels
    Vec3 center;        ///< in the world; distances from the camera are measured to it
    int sortOrder = 0;  ///< higher ones are drawn later, whatever their queue and distance; opaque things ignore it
    bool receivesShadows = false;
};

/// What one camera, shadow map or overlay is about to draw. It points to what it is given, and does not copy it.
class DrawList {
public:
    static constexpr size_t kWholePart = std::numeric_limits<size_t>::max();

    /// Either a part of a mesh with its material, or batches.
    struct Item {
        Placement placement;
        const Mesh* mesh = nullptr;
        size_t part = 0;
        size_t indexCount = kWholePart;  ///< how many of the part's indices are drawn, from its first
        const Material* material = nullptr;
        const Batches* batches = nullptr;
        int queue = 0;
        float depth = 0;

        bool IsOpaque() const;
    };

    /// `camera` is null for the overlay.
    DrawList(const Camera* camera, const Mat4& worldToClip);

    const Camera& GetCamera() const { return *camera; }
    /// Whether the camera shows the layer.
    bool Sees(int layer) const;
    bool Sees(const Bounds& worldBounds) const { return frustum.Overlaps(worldBounds); }
    /// From the camera to the nearest point of the box, in scene units; 0 in the overlay.
    float DistanceTo(const Bounds& worldBounds) const;
    /// Shadows end at this depth along the view; what lies wholly beyond is drawn as if it took none.
    void EndShadowsAt(float depth) { shadowsEnd = depth; }
    /// Whether some of the box lies nearer than the shadows end.
    bool MayBeShaded(const Bounds& worldBounds) const;

    void Add(const Mesh& mesh, size_t part, const Material& material, const Placement& placement,
             size_t indexCount = kWholePart);
    /// The batches stay together and in order, in the queue of their first material but never among opaque things.
    void Add(const Batches& batches, const Placement& placement);

    /// Opaque things from front to back, then the others from back to front. Ties keep the order of adding.
    const std::vector<Item>& Sorted();

private:
    float DepthOf(const Placement& placement) const;

    const Camera* camera;
    Vec3 viewDirection;
    Frustum frustum;
    float shadowsEnd = std::numeric_limits<float>::infinity();
    std::vector<Item> items;
};

}  // namespace vt

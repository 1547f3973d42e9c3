#pragma once

#include "platform/ui/Element.h"

namespace vt {

class Camera;

/// Shows the graphics at and below its node, in the order of the tree. A disabled canvas hides all that is below it,
/// takes no input and costs nothing, while the components there go on running.
///
/// The outermost canvas is the root. It covers the screen, over every camera (one world unit is then a pixel) or in
/// front of the camera that it is given; or it stands in the `world`, with the pose and size of its node.
class Canvas final : public Element {
public:
    /// The interface is scaled to the largest size at which this many units fit on the screen.
    static constexpr Vec2 kDesignSize{750, 1333};

    /// Higher ones lie on top. A nested canvas with none stays in its place in the tree; one with an order of its own
    /// also escapes the masks above it.
    std::optional<int> sortOrder;

    Ref<Canvas> Parent() const { return parent; }
    const Canvas& Root() const { return parent ? parent->Root() : *this; }
    /// Running, as is every canvas above it.
    bool IsShown() const { return IsRunning() && (!parent || parent->IsShown()); }

    /// The root's camera; none for an overlay. In the world it serves only to aim touches.
    Ref<Camera> GetCamera() const { return Root().camera; }
    /// Counts only for a root.
    void SetCamera(Ref<Camera> value);
    bool IsInWorld() const { return Root().world; }

    /// In place of kDesignSize. Counts only for a root.
    void SetDesignSize(Vec2 units);

    /// Screen pixels for each interface unit. In the world, the sharpness at which sprites and letters are painted.
    float PixelsPerUnit() const;
    /// What notches and system bars cover, in interface units.
    Edges UnsafeEdges() const;

    /// Follows the screen and the camera. It does nothing to a nested canvas or one in the world.
    void FitToScreen();

private:
    VT_DESCRIBED;

    void OnWake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnPlaced(Keep keep) override;

    void StandBefore(const Camera& viewer, float height);

    OptionalRef<Camera> camera;
    float distance = 100;  ///< from the camera, in scene units
    bool world = false;

    Vec2 designSize = kDesignSize;
    Ref<Canvas> parent;
    bool coversScreen = false;
};

}  // namespace vt

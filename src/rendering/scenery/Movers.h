#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

// Small components that turn, place or aim their own node.
namespace vt {

class Camera;

/// Turns its node to the main camera, so that a sprite on it is seen from the front.
class Billboard final : public Component {
public:
    enum class BillboardMode { CameraUp, WorldUp };

    BillboardMode mode = BillboardMode::CameraUp;
    bool RotationFix = false;  ///< the node's z axis points at the camera, and not away from it

private:
    void OnLateFrame() override;
};

/// Spins its node about its own y axis.
class RotateDebug final : public Component {
public:
    float speed = 20;  ///< degrees a second

private:
    void OnFrame() override;
};

/// Spins fans about their z axes, each from an angle of its own. They stand still on low-end devices.
class WindMillController final : public Component {
public:
    std::vector<Ref<Node>> Fans;
    float RotationSpeed = 0;  ///< degrees a second

private:
    void OnStart() override;
    void OnFrame() override;
};

/// Keeps its node on a camera, as far scenery and weather must be.
class SamePositionAsCamera final : public Component {
public:
    std::string CameraTag = "MainCamera";

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Camera> cam;
};

/// Moves the view of its node's camera off centre without turning it. 1 is half the picture.
class ObliqueCamera final : public Component {
public:
    using Requires = Camera;

    float Horizontal = 0;
    float Vertical = 0;

private:
    void OnFrame() override;
};

}  // namespace vt

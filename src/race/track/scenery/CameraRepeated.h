#pragma once

#include <optional>

#include "framework/component/MPBehaviour.h"
#include "framework/component/Multiton.h"
#include "platform/core/math/Bounds.h"

namespace vt {

class Camera;
class Track;

/// A piece of backdrop that leaps ahead along the road whenever it has dropped out of view, so that a few pieces line
/// all of it. The pieces of a scene keep the lay-out that they have among themselves.
class CameraRepeated final : public MPBehaviour {
public:
    Bounds bounds;              ///< from the node's position
    int ZOffsetMultiplier = 2;  ///< each leap, in lengths of the bounds

    /// Moves to the player's car the first time, and one leap on after that.
    void Reposition(Track& track, Vec3 playerPosition);

private:
    VT_DESCRIBED;

    void OnStart() override;
    void OnFrame() override;

    /// Takes note of where the piece stands from the road, and gives its offset from the anchor that all pieces share.
    Vec3 Anchor(Track& track);

    Multiton<CameraRepeated> multiton;
    Ref<Camera> mainCam;
    bool wasVisible = false;
    bool wasInited = false;
    float trackOffsetX = 0;
    std::optional<Vec3> referenceCurvePoint;
};

}  // namespace vt

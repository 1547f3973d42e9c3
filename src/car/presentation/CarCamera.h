#pragma once

#include <limits>
#include <optional>

#include "platform/core/math/Types.h"
#include "platform/scene/Ref.h"

namespace vt {

class Camera;
class Car;
class CoreTrackSFX;
class Node;
class ShadowVolume;

/// A value with the state of its damper.
template <class T>
struct Damped {
    T value{};
    T velocity{};
};

/// The race camera of the player's car. A rig carries the scene's main camera: it follows the car, leans into the road
/// ahead, takes its heading from the track's camera path, and glides to a fixed view as the finish comes near.
class CarCamera {
public:
    Ref<Camera> cam;
    Ref<Node> cameraParent;
    Ref<ShadowVolume> shadowVolume;  ///< the camera's; none where it has none

    explicit CarCamera(Car& car) : car(car) {}

    /// Does nothing until the scene has chosen its lighting, which says where the camera sits in the rig.
    void Setup();
    void ComputeCamera();

    /// Puts the camera back where the lighting has it.
    void ResetPose() const;
    void ForgetFinish();

private:
    void ShakeOnNewSurface();
    void ApproachFinish();
    void FadeMusicNearFinish();
    void LeanIntoRoad();
    void Head(float heading, float distance);
    void Follow() const;
    void OpenRideCamera();
    bool HasWindingTrack() const;

    Car& car;
    bool CameraSetupDone = false;
    Vec3 baseCameraAngles;
    Vec3 baseCameraOffset;
    Ref<CoreTrackSFX> prevSfx;
    bool fadedMusic = false;

    float smoothSpeedVelocity = 0;
    Damped<float> cameraOffset;  ///< sideways
    Damped<Vec3> flippedOffset;  ///< grows with the speed
    Damped<float> cameraDistanceOffset;
    Damped<float> cameraAngleOffset;
    bool CamAngleInitialized = false;
    float fixingAngle = 0;

    Damped<float> DistanceToEnd{1};  ///< 1 far from the finish, and 0 at it
    float MinDistanceToEnd = std::numeric_limits<float>::max();
    Vec3 MinDistanceToEndPoint;
    std::optional<Damped<Vec3>> nearestCurvePoint;

    std::optional<Damped<float>> ORAngle;
    Damped<float> ORCamOffset;
};

}  // namespace vt

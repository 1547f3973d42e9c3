/*
 * Watches in each frame whether the piece is in the camera's frustum, and moves it once it has
 * dropped out after being seen. The first move sets the piece down by the player's car, at its
 * offset from an anchor that the pieces share. Later moves add a fixed leap in z and look up the
 * road's x at that depth, so the piece follows the bends while its height stays the same.
 */
#include "race/track/scenery/CameraRepeated.h"

#include <cmath>

#include "car/Car.h"
#include "game/controller/Game.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/scene/Camera.h"
#include "race/ZoneRace.h"
#include "race/track/Track.h"

namespace vt {

VT_CLASS(CameraRepeated, MPBehaviour, multiton, bounds, ZOffsetMultiplier);

namespace {

constexpr int kSearchSteps = 40;
constexpr float kCloseEnoughMetres = 0.01f;

Vec3 NearestOnRoad(Track& track, Vec3 position) {
    return track.GetPathPoint(track.EstimatePoint(position));
}

/// The point of the main path, further down the road than `pastZ`, whose z is nearest to the wanted one.
Vec3 RoadAtDepth(const Track& track, float wantedZ, float pastZ) {
    float t = 0;
    float miss = kInfinity;
    const auto tryMove = [&](float by) {
        const float z = track.GetPathPoint({t}, by).z;
        // A move must both stay beyond pastZ, in the direction the track runs, and come closer
        // than the best so far. If none ever does, t stays 0 and the result is the start of the
        // path.
        const bool gains = (track.CarFlippedControls ? z < pastZ : z > pastZ) && std::abs(z - wantedZ) < miss;
        if (gains) {
            t = Clamp01(t + by);
            miss = std::abs(z - wantedZ);
        }
        return gains;
    };

    float step = track.PathLength / 2;
    for (int i = 0; i < kSearchSteps && miss >= kCloseEnoughMetres; ++i) {
        if (!tryMove(step) && !tryMove(-step)) {
            // The step shrinks only when neither direction gains, so one step size may be used
            // several times before it is halved.
            step /= 2;
        }
    }
    return track.GetPathPoint({t});
}

}  // namespace

void CameraRepeated::OnStart() {
    mainCam = Game::MainCamera();
}

void CameraRepeated::OnFrame() {
    if (!mainCam) {
        return;
    }

    if (mainCam->ViewFrustum().Overlaps({GetNode().Position() + bounds.center, bounds.halfSize})) {
        wasVisible = true;
    } else if (wasVisible || !wasInited) {
        if (const Ref<Car> car = ZoneRace::CurrentPlayerCar(); car && car->track) {
            Reposition(*car->track, car->GetNode().Position());
        }
    }
}

void CameraRepeated::Reposition(Track& track, Vec3 playerPosition) {
    Vec3 position = GetNode().Position();
    // With bounds 50 long and a multiplier of 2, each leap is 100.
    float leap = bounds.Size().z * static_cast<float>(ZOffsetMultiplier);
    if (!wasInited) {
        const Vec3 fromAnchor = Anchor(track);
        position = NearestOnRoad(track, playerPosition) + fromAnchor;
        leap = 0;
    }

    const float z = position.z + leap;
    GetNode().SetPosition({RoadAtDepth(track, z, position.z).x + trackOffsetX, position.y, z});

    // A piece that starts behind the camera would never be seen, so it may leap once without having been.
    wasVisible = !wasInited;
    // This comes last because the line above needs the old value: wasVisible ends up true after
    // the first move, and false after a leap until the piece is seen again.
    wasInited = true;
}

Vec3 CameraRepeated::Anchor(Track& track) {
    const Vec3 position = GetNode().Position();
    Vec3 anchor = NearestOnRoad(track, position);
    // Taken from the piece's own nearest road point, before the shared anchor can replace it
    // below.
    trackOffsetX = position.x - anchor.x;

    // A piece that already has an anchor passes it on; if none has, this piece's own road point
    // becomes the anchor for those that follow.
    Multiton<CameraRepeated>::DoIfNotNull(
        [&](const CameraRepeated& piece) { anchor = piece.referenceCurvePoint.value_or(anchor); });
    referenceCurvePoint = anchor;
    return position - anchor;
}

}  // namespace vt

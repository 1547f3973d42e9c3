/*
 * Overrides the race camera with one of seven fixed views during a replay. Place sets the lens and
 * the camera's pose relative to its parent node, the rig; MoveRig then carries the rig along with
 * the cars. The chase state persists between frames, so Place has to run once a frame for the
 * damping to keep time.
 */
#include "rendering/ReplayCamera.h"

#include <array>

#include "car/Car.h"
#include "game/loading/LoadingUI.h"
#include "platform/core/math/Rotation.h"
#include "platform/core/math/Vector.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Time.h"
#include "race/ZoneRace.h"
#include "race/pairs/RaceRecordingUI.h"

namespace vt {
namespace {

constexpr int kBackdropSpecialMode = 4;
constexpr float kLongViewMetres = 500;
constexpr float kChaseNearPlaneMetres = 1;
constexpr float kChaseYawSeconds = 0.2f;
constexpr float kOrbitDegreesPerSecond = 45;

}  // namespace

struct ReplayCamera::View {
    enum Rig { Unmoved, OnPlayer, BetweenCars, Orbiting, Chasing };

    float fieldOfView = 0;
    Vec3 position;
    Vec3 angles;
    Rig rig = Unmoved;
    bool seesFar = false;
    float lagMetres = 0;  ///< by which a chasing rig trails a car at its top speed
};

bool ReplayCamera::ShowsBackdrop() {
    return LoadingUI::Mode == GameMode::RACEREPLAY && RaceRecordingUI::SpecialMode == kBackdropSpecialMode;
}

void ReplayCamera::Place(Camera& camera, float chaseLensShift) {
    static const std::array<View, 7> kViews{{
        {50, {0, 30, 55}, {35, 180, 0}},
        {60, {0, 35, -45}, {35, 0, 0}, View::BetweenCars, true},
        {60, {0, 40, 50}, {35, 180, 0}, View::Orbiting, true},
        {50, {0, 30, 55}, {35, 180, 0}, View::OnPlayer},
        {60, {0, 30, 55}, {35, 180, 0}, View::BetweenCars},
        {100, {0, 3.5f, -8}, {5, 0, 0}, View::Chasing, true, 5.4f},
        {80, {0, 3.5f, -8}, {5, 0, 0}, View::Chasing, true, 2.7f},
    }};

    // This stands before the mode check, so the backdrop also shows behind the race's own view.
    if (ShowsBackdrop()) {
        camera.background = kBackdrop;
    }
    const int mode = RaceRecordingUI::CamMode;
    // Modes count from 1: mode 1 takes the first entry and mode 7 the last, while 0 leaves the
    // camera as it is.
    if (LoadingUI::Mode != GameMode::RACEREPLAY || mode < 1 || mode > std::ssize(kViews)) {
        return;
    }

    const View& view = kViews[mode - 1];
    camera.fieldOfView = view.fieldOfView;
    camera.GetNode().SetLocalPosition(view.position);
    camera.GetNode().SetLocalEuler(view.angles);
    if (view.rig == View::Chasing) {
        camera.clear = Camera::Clear::Sky;
    }
    MoveRig(view, camera, chaseLensShift);
}

void ReplayCamera::MoveRig(const View& view, Camera& camera, float chaseLensShift) {
    const Ref<Node> rig = camera.GetNode().Parent();
    const Ref<ZoneRace> race = Singleton<ZoneRace>::Instance();
    if (view.rig == View::Unmoved || !rig || !race || !race->playerCar || !race->playerCar->started) {
        return;
    }

    const Car& player = *race->playerCar;
    // This view is settled before the check for an opponent, because it needs the player's car
    // alone.
    if (view.rig == View::OnPlayer) {
        rig->SetPosition(player.GetNode().Position());
        return;
    }
    if (view.rig == View::Orbiting) {
        const float degrees = (Time::Now() - player.RaceStartTime) * kOrbitDegreesPerSecond;
        rig->SetRotation(RotationAbout(kUp, degrees) * rig->Rotation());
    }
    if (!race->opponentCar) {
        return;
    }

    if (view.rig == View::Chasing) {
        Chase(*rig, player, view.lagMetres);
        camera.nearPlane = kChaseNearPlaneMetres;
        camera.lensShift.y = chaseLensShift;
    } else {
        rig->SetPosition((player.GetNode().Position() + race->opponentCar->GetNode().Position()) / 2.f);
    }
    if (view.seesFar) {
        camera.farPlane = kLongViewMetres;
    }
}

void ReplayCamera::Chase(Node& rig, const Car& car, float lagMetres) {
    const Node& target = car.GetNode();
    // The distance becomes a smoothing time: 5.4 metres at a top speed of 54 metres a second gives
    // 0.1 seconds. MaxSpeed must not be 0.
    followed = Damp(followed, target.Position(), followedVelocity, lagMetres / car.settings.MaxSpeed, Time::Delta());
    rig.SetPosition(followed);

    // The view looks halfway between where the car travels and where it points, so a car that
    // slides 40 degrees off its path turns the target by 20. Only the yaw is used, which keeps the
    // rig level when the car pitches or rolls.
    const Quat heading = Slerp(RotationBetween(kForward, car.Velocity()), target.Rotation(), 0.5f);
    yaw = DampAngle(yaw, ToEuler(heading).y, yawVelocity, kChaseYawSeconds, Time::Delta());
    rig.SetEuler({0, yaw, 0});
}

}  // namespace vt

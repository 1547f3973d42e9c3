/*
 * Sets the pose of nodes, or the lens shift of a camera, anew as frames go by. The spinning
 * components share one helper and pass it speed times frame time, so their pace does not depend on
 * the frame rate, while the others follow a camera or their own fields.
 */
#include "rendering/scenery/Movers.h"

#include "game/controller/Game.h"
#include "platform/core/math/Rotation.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace vt {
namespace {

void TurnAboutOwn(Vec3 axis, Node& node, float degrees) {
    // The turn is multiplied on the right, so the axis is the node's own, and normalizing keeps
    // rounding errors from building up over many frames.
    node.SetLocalRotation(glm::normalize(node.LocalRotation() * RotationAbout(axis, degrees)));
}

}  // namespace

VT_ENUM(Billboard::BillboardMode, CameraUp, WorldUp);
VT_CLASS(Billboard, Component, mode, RotationFix);
VT_CLASS(RotateDebug, Component, speed);
VT_CLASS(WindMillController, Component, Fans, RotationSpeed);
VT_CLASS(SamePositionAsCamera, Component, CameraTag);
VT_CLASS(ObliqueCamera, Component, Horizontal, Vertical);

void Billboard::OnLateFrame() {
    if (const Ref<Camera> camera = Game::MainCamera()) {
        const Vec3 toCamera = camera->GetNode().Position() - GetNode().Position();
        const Vec3 up = mode == BillboardMode::CameraUp ? camera->GetNode().Up() : kUp;
        GetNode().SetRotation(RotationFacing(RotationFix ? toCamera : -toCamera, up));
    }
}

void RotateDebug::OnFrame() {
    TurnAboutOwn(kUp, GetNode(), speed * Time::Delta());
}

// The game's own draws, as the race's scenery must leave the draws of its opponent and traffic as they are.
void WindMillController::OnStart() {
    for (const Ref<Node>& fan : Fans) {
        TurnAboutOwn(kForward, *fan, Game::RandomRange(0.0f, kFullTurnDegrees));
    }
}

void WindMillController::OnFrame() {
    // On low-end devices the fans keep the random angle from OnStart.
    if (!Game::IsLowEnd()) {
        for (const Ref<Node>& fan : Fans) {
            TurnAboutOwn(kForward, *fan, RotationSpeed * Time::Delta());
        }
    }
}

void SamePositionAsCamera::OnStart() {
    // Looked up once, so a camera that gets the tag later is not followed.
    cam = Camera::Tagged(CameraTag);
}

void SamePositionAsCamera::OnFrame() {
    if (cam) {
        GetNode().SetPosition(cam->GetNode().Position());
    }
}

void ObliqueCamera::OnFrame() {
    GetNode().Get<Camera>()->lensShift = {Horizontal, Vertical};
}

}  // namespace vt

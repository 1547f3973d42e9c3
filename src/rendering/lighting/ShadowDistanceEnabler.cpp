/*
 * Switches the LoopMovement nodes below this one on or off each frame by their distance from the
 * main camera; they start switched off, and keep their state while there is no camera.
 */
#include "rendering/lighting/ShadowDistanceEnabler.h"

#include "game/controller/Game.h"
#include "platform/core/math/Vector.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/Graphics.h"
#include "platform/render/scene/Camera.h"
#include "race/track/scenery/LoopMovement.h"

namespace vt {

VT_CLASS(ShadowDistanceEnabler, Component, ShadowDistanceOffset);

void ShadowDistanceEnabler::OnEnable() {
    movs = GetNode().GetAllInChildren<LoopMovement>(Search::All);
    for (const Ref<LoopMovement>& mover : movs) {
        mover->GetNode().SetActive(false);
    }
}

void ShadowDistanceEnabler::OnFrame() {
    const Ref<Camera> camera = Game::MainCamera();
    if (!camera) {
        return;
    }

    // The two lengths form a right angle: 40 and 30 reach 50, compared as 2500 to spare the square
    // roots.
    const float reachSquared = LengthSquared(Vec2(Graphics::GetQuality().shadowDistance, ShadowDistanceOffset));
    const Vec3 eye = camera->GetNode().Position();
    for (const Ref<LoopMovement>& mover : movs) {
        Node& node = mover->GetNode();
        node.SetActive(LengthSquared(node.Position() - eye) < reachSquared);
    }
}

}  // namespace vt

/*
 * On waking it records a list of placements, and in each frame it moves the node to the one
 * nearest the camera's line of sight.
 */
#include "race/track/scenery/CameraNearest.h"

#include <algorithm>
#include <utility>

#include "game/controller/Game.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/scene/Camera.h"

namespace vt {

VT_CLASS(CameraNearest, Component, positions);

void CameraNearest::OnWake() {
    const auto remember = [this](const Node& node) {
        placements.push_back({node.Position(), node.Rotation(), node.LocalScale()});
    };
    // The node's own placement goes first, so the list is never empty and index 0 matches the
    // initial currentPos.
    remember(GetNode());
    for (const Ref<Node>& position : positions) {
        remember(*position);
    }
}

void CameraNearest::OnFrame() {
    const Ref<Camera> camera = Game::MainCamera();
    if (!camera) {
        return;
    }

    const Ray sight = camera->ViewportRay({0.5f, 0.5f});
    const auto nearest = std::ranges::min_element(placements, {}, [&](const Placement& placement) {
        // The cross product's length is the distance from the sight line times the direction's
        // length, which is the same for all and so can't change the choice.
        return glm::length(glm::cross(sight.direction, placement.position - sight.origin));
    });
    if (const size_t index = nearest - placements.begin(); std::exchange(currentPos, index) != index) {
        GetNode().SetPosition(nearest->position);
        GetNode().SetRotation(nearest->rotation);
        GetNode().SetLocalScale(nearest->scale);
    }
}

}  // namespace vt

/*
 * Collects what one camera, shadow map or overlay draws. Each item gets its queue and depth when
 * it is added, and Sorted() orders the items by them. With no camera the view direction is zero,
 * so depths are 0 and sort orders, queues and the order of adding decide.
 */
#include "platform/render/draw/DrawList.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/render/draw/Batches.h"
#include "platform/render/material/Material.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/scene/Camera.h"

namespace vt {

bool DrawList::Item::IsOpaque() const {
    return queue < Material::kFirstBlendedQueue;
}

DrawList::DrawList(const Camera* camera, const Mat4& worldToClip)
    : camera(camera), viewDirection(camera != nullptr ? camera->GetNode().Forward() : Vec3()), frustum(worldToClip) {}

bool DrawList::Sees(int layer) const {
    return camera == nullptr || camera->layers.Has(layer);
}

float DrawList::DistanceTo(const Bounds& worldBounds) const {
    if (camera == nullptr) {
        return 0;
    }
    const Vec3 eye = camera->GetNode().Position();
    return glm::distance(eye, worldBounds.NearestPoint(eye));
}

bool DrawList::MayBeShaded(const Bounds& worldBounds) const {
    if (camera == nullptr) {
        return true;
    }
    // The second product is how far the box reaches from its center along the view. A center at
    // depth 60 with a reach of 5 starts at 55, so it passes when shadows end at 57.
    const float centerDepth = glm::dot(worldBounds.center - camera->GetNode().Position(), viewDirection);
    return centerDepth - glm::dot(worldBounds.halfSize, glm::abs(viewDirection)) < shadowsEnd;
}

void DrawList::Add(const Mesh& mesh, size_t part, const Material& material, const Placement& placement,
                   size_t indexCount) {
    const auto& parts = mesh.Data().parts;
    if (part < parts.size() && !parts[part].empty() && indexCount > 0) {
        items.push_back({.placement = placement,
                         .mesh = &mesh,
                         .part = part,
                         .indexCount = indexCount,
                         .material = &material,
                         .queue = material.queue,
                         .depth = DepthOf(placement)});
    }
}

void DrawList::Add(const Batches& batches, const Placement& placement) {
    if (batches.All().empty()) {
        return;
    }

    const Material* first = camera != nullptr ? batches.All().front().state.material.Get() : nullptr;
    // Raised to the first blended queue if lower, so the batches never count as opaque and their
    // sort order applies.
    const int queue =
        first != nullptr ? std::max(first->queue, Material::kFirstBlendedQueue) : Material::kTransparentQueue;
    items.push_back({.placement = placement, .batches = &batches, .queue = queue, .depth = DepthOf(placement)});
}

const std::vector<DrawList::Item>& DrawList::Sorted() {
    const bool sortsOpaque = camera == nullptr || camera->sortsOpaque;
    // False sorts before true, so opaque items form the front of the list, where callers can split
    // it with a binary search. Negated depth puts a blended item at 30 before one at 10.
    std::ranges::stable_sort(items, {}, [&](const Item& item) {
        return item.IsOpaque() ? std::tuple(false, 0, item.queue, sortsOpaque ? item.depth : 0)
                               : std::tuple(true, item.placement.sortOrder, item.queue, -item.depth);
    });
    return items;
}

float DrawList::DepthOf(const Placement& placement) const {
    // Measured from the world's origin, not the eye, which shifts all depths alike and leaves
    // their order unchanged. NaN would break the ordering that the sort relies on.
    const float depth = glm::dot(placement.center, viewDirection);
    return std::isnan(depth) ? 0 : depth;
}

}  // namespace vt

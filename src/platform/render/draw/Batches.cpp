/*
 * Gathers triangles into one shared vertex array and one index array, and starts a new batch only
 * where the state differs from the last batch's. States added as A, B, A therefore give three
 * batches, which keeps the drawing order.
 */
#include "platform/render/draw/Batches.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace vt {

void Batches::Clear() {
    batches.clear();
    vertices.clear();
    indices.clear();
}

void Batches::Add(const BatchState& state, std::span<const FlatVertex> corners, std::span<const uint32_t> triangles) {
    if (triangles.empty()) {
        return;
    }
    // Checked before anything changes, so a throw leaves the batches as they were.
    if (std::ranges::max(triangles) >= corners.size()) {
        throw std::out_of_range("A triangle uses a vertex that its batch does not have");
    }

    if (batches.empty() || batches.back().state != state) {
        batches.push_back({state, static_cast<uint32_t>(indices.size())});
    }
    batches.back().indexCount += triangles.size();

    // Runs before the corners are appended: with 4 vertices held, corner 2 becomes index 6.
    for (const uint32_t corner : triangles) {
        indices.push_back(vertices.size() + corner);
    }
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void Batches::AddQuad(const BatchState& state, Box2 box, Box2 uv, ColorBytes color) {
    static constexpr std::array<uint32_t, 6> kTriangles{0, 1, 2, 0, 2, 3};
    const auto corner = [&](Vec2 share) {
        return FlatVertex{Vec3(glm::mix(box.min, box.max, share), 0), color, glm::mix(uv.min, uv.max, share), share};
    };
    Add(state, std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}, kTriangles);
}

}  // namespace vt

/*
 * Builds, measures and checks lists of vertices and triangles. AddFace appends vertices and keeps
 * normals and colours as long as the positions, while texture coordinates are left to its caller.
 * Both ways of making normals add up cross products and shorten the sum to one unit at the end.
 */
#include "platform/render/mesh/MeshData.h"

#include <algorithm>

#include "platform/core/math/Vector.h"
#include "platform/core/reflect/Describe.h"

namespace vt {
namespace {

/// As long as twice the triangle's area.
Vec3 AreaNormal(Vec3 a, Vec3 b, Vec3 c) {
    return glm::cross(b - a, c - a);
}

/// The normals of small faces are far shorter than what Normalized takes for a direction.
Vec3 ToUnit(Vec3 normal) {
    return LengthSquared(normal) > 0 ? glm::normalize(normal) : kUp;
}

}  // namespace

VT_RECORD(MeshData, positions, normals, colors, uv, uv2, tangents, parts);

void MeshData::Clear() {
    positions.clear();
    normals.clear();
    colors.clear();
    uv.clear();
    uv2.clear();
    tangents.clear();
    for (std::vector<uint32_t>& part : parts) {
        part.clear();
    }
}

// A copied list takes no more room than it needs, and the old memory goes when the copy replaces
// it.
void MeshData::Compact() {
    *this = MeshData(*this);
}

void MeshData::AddFace(std::initializer_list<Vec3> clockwiseCorners, Color color, size_t part) {
    const auto first = static_cast<uint32_t>(positions.size());
    positions.insert(positions.end(), clockwiseCorners);
    parts.resize(std::max(parts.size(), part + 1));

    Vec3 normal;
    // The triangles fan out from the first corner: four corners give 0 1 2 and 0 2 3.
    for (uint32_t last = first + 2; last < positions.size(); ++last) {
        parts[part].insert(parts[part].end(), {first, last - 1, last});
        normal += AreaNormal(positions[first], positions[last - 1], positions[last]);
    }

    normals.resize(positions.size(), ToUnit(normal));
    // Earlier vertices without a colour counted as white, so they are filled in as white before
    // the new colour is added.
    colors.resize(first, kWhite);
    colors.resize(positions.size(), color);
    if (!uv2.empty()) {
        uv2.resize(positions.size());
    }
}

// Larger triangles weigh more, because the cross products are summed at their full length. A
// vertex that no triangle uses gets the up direction.
void MeshData::ComputeNormals() {
    normals.assign(positions.size(), Vec3());
    for (const std::vector<uint32_t>& part : parts) {
        // One or two indices left over at the end of a part are passed over.
        for (size_t i = 0; i + 2 < part.size(); i += 3) {
            const Vec3 normal = AreaNormal(positions.at(part[i]), positions.at(part[i + 1]), positions.at(part[i + 2]));
            for (const uint32_t corner : {part[i], part[i + 1], part[i + 2]}) {
                normals[corner] += normal;
            }
        }
    }
    std::ranges::transform(normals, normals.begin(), ToUnit);
}

Bounds MeshData::Measure() const {
    // Starting from a real position keeps the origin out of the box when the mesh lies away from
    // it.
    Vec3 min = positions.empty() ? Vec3() : positions.front();
    Vec3 max = min;
    for (const Vec3& position : positions) {
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    return Bounds::FromCorners(min, max);
}

bool MeshData::IsSound() const {
    const auto fits = [&](const auto& values) { return values.empty() || values.size() == positions.size(); };
    const auto isVertex = [&](uint32_t index) { return index < positions.size(); };
    return fits(normals) && fits(colors) && fits(uv) && fits(uv2) && fits(tangents) &&
           std::ranges::all_of(parts, [&](const auto& part) { return std::ranges::all_of(part, isVertex); });
}

}  // namespace vt

#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/core/math/Bounds.h"
#include "platform/core/math/Color.h"

namespace vt {

/// Vertices and triangles. Each list of vertex values is as long as `positions`, or empty.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color> colors;  ///< white when empty
    std::vector<Vec2> uv;
    std::vector<Vec2> uv2;
    std::vector<Vec4> tangents;
    /// One list for each material, with three indices a triangle. From the front, a triangle runs clockwise.
    std::vector<std::vector<uint32_t>> parts;

    /// Empties every list but keeps its memory.
    void Clear();
    /// Gives back the memory that the lists took in growing.
    void Compact();

    /// Adds a flat-shaded convex face with vertices of its own: positions, normals and colours.
    void AddFace(std::initializer_list<Vec3> clockwiseCorners, Color color = kWhite, size_t part = 0);

    /// Gives each vertex the mean normal of the triangles that share it.
    void ComputeNormals();

    Bounds Measure() const;
    /// Whether the lists agree in length and every index names a vertex.
    bool IsSound() const;
};

}  // namespace vt

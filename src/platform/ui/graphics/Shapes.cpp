/*
 * Turns boxes into triangles for pictures and panels, and cuts meshes down to a sector. Rounded
 * boxes are made of Contours: loops with equal numbers of vertices, each joined to the one before,
 * so that colour and opacity blend across the band between them. Sliced sprites become up to nine
 * quads. Everything is appended to the caller's mesh except in KeepSector, which cuts all that the
 * mesh holds.
 */
#include "platform/ui/graphics/Shapes.h"

#include <array>

#include "platform/core/math/Scalar.h"

namespace vt {
namespace {

/// With this many segments for the root of its radius, a corner stays within a tenth of a unit of the true arc.
constexpr float kSegmentsPerRootRadius = 1.8f;
// Reached at a radius of about 300, beyond which corners get no more vertices.
constexpr int kMostCornerSegments = 32;

/// Loops of vertices that follow a rounded box at some distance inside its edge, and the triangles between them.
class Contours {
public:
    // A radius of 16 with no softness gives 4 * 1.8 = 7.2, so 8 segments. `firstVertex` marks
    // where this shape starts in a mesh that may already hold others.
    Contours(FlatMesh& mesh, const RoundedBox& shape, const Box2& uv)
        : mesh(mesh),
          box(shape.box),
          uv(uv),
          deepestInset(std::min(box.Width(), box.Height()) / 2),
          radius(std::min(shape.radius, deepestInset)),
          segments(
              Clamp(CeilToInt(std::sqrt(radius + shape.softness) * kSegmentsPerRootRadius), 1, kMostCornerSegments)),
          firstVertex(mesh.vertices.size()) {}

    /// Adds a loop, and covers the band between it and the loop before.
    void Add(float inset, ColorBytes color) {
        const uint32_t start = mesh.vertices.size();
        // No loop goes deeper than half the shorter side, where opposite edges meet; beyond that
        // it would turn inside out.
        AddLoop(std::min(inset, deepestInset), color);

        // The first loop has none before it to join. Later ones find their partner vertex exactly
        // one loop length back, so nothing else may add vertices to the mesh between two calls.
        for (uint32_t i = 0; start != firstVertex && i < LoopLength(); ++i) {
            const uint32_t here = start + i;
            const uint32_t next = start + (i + 1) % LoopLength();
            mesh.indices.insert(mesh.indices.end(),
                                {here, next, next - LoopLength(), next - LoopLength(), here - LoopLength(), here});
        }
    }

    /// Covers the inside of the last loop.
    void Close() {
        // A fan from one vertex is enough, because a rounded box is convex.
        const uint32_t start = mesh.vertices.size() - LoopLength();
        for (uint32_t last = start + 2; last < mesh.vertices.size(); ++last) {
            mesh.indices.insert(mesh.indices.end(), {start, last - 1, last});
        }
    }

private:
    // Each corner has one vertex more than it has segments: 8 segments make a loop of 36.
    uint32_t LoopLength() const { return 4 * (segments + 1); }

    void AddLoop(float inset, ColorBytes color) {
        static constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
        // A radius of 10 becomes 8 at an inset of 2 and 11 at -1, so the arcs share a centre. Past
        // an inset of 10 it is 0: the corner is sharp and its vertices coincide, which keeps the
        // loop's length.
        const float arcRadius = std::max(radius - inset, 0.f);

        for (int corner = 0; corner < std::ssize(kCorners); ++corner) {
            const Vec2 center = box.Center() + kCorners[corner] * (box.Size() / 2.f - inset - arcRadius);
            for (int step = 0; step <= segments; ++step) {
                const float radians = (corner + static_cast<float>(step) / segments) * kPi / 2;
                const Vec2 point = center + Vec2(std::cos(radians), std::sin(radians)) * arcRadius;
                // Clamped, because a loop with a negative inset lies outside the box and would
                // read past `uv`.
                const Vec2 share = glm::clamp((point - box.min) / box.Size(), 0.f, 1.f);
                mesh.vertices.push_back({Vec3(point, 0), color, glm::mix(uv.min, uv.max, share)});
            }
        }
    }

    // Initialised in this order, which matters: `deepestInset` needs `box`, `radius` needs
    // `deepestInset`, and `segments` needs `radius`.
    FlatMesh& mesh;
    Box2 box;
    Box2 uv;
    float deepestInset;
    float radius;
    int segments;
    uint32_t firstVertex;
};

/// The direction in which a clock's hand moves when it stands at this angle.
Vec2 ClockwiseAt(float degrees) {
    return {std::cos(ToRadians(degrees)), -std::sin(ToRadians(degrees))};
}

}  // namespace

void AddRoundedBox(FlatMesh& mesh, const RoundedBox& shape, const Box2& uv, ColorBytes color) {
    // The same colour at no opacity, so that only the opacity changes across the rim.
    const ColorBytes faded{color.r, color.g, color.b, 0};
    const float rim = shape.softness / 2;

    Contours contours(mesh, shape, uv);
    contours.Add(-rim, faded);
    contours.Add(rim, color);
    if (shape.thickness > 0) {
        // With a softness of 2 and a thickness of 6 the loops lie at -1, 1, 5 and 7. The maximum
        // keeps the third from falling outside the second when the band is thinner than its
        // softness.
        contours.Add(std::max(shape.thickness - rim, rim), color);
        contours.Add(shape.thickness + rim, faded);
    } else {
        contours.Close();
    }
}

void AddSlices(FlatMesh& mesh, const Box2& box, const Sprite& sprite, const Box2& uv, ColorBytes color) {
    const Vec2 low(sprite.Border().left, sprite.Border().bottom);
    const Vec2 high(sprite.Border().right, sprite.Border().top);
    // Both directions shrink alike, so that round corners stay round.
    const Vec2 room = box.Size() / (low + high);
    // Borders of 20 on both sides of a box 30 wide leave a room of 0.75, so they are drawn 15
    // wide. A border of 0 divides to infinity, and the 1 wins.
    const float scale = std::min({room.x, room.y, 1.f});
    const Vec2 uvPerUnit = uv.Size() / sprite.Size();

    const std::array lines{box.min, box.min + low * scale, box.max - high * scale, box.max};
    // Not scaled, so that a shrunken corner still shows the sprite's whole border.
    const std::array uvLines{uv.min, uv.min + low * uvPerUnit, uv.max - high * uvPerUnit, uv.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cellOf = [&](const auto& grid) {
                return Box2{{grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y}};
            };
            // Skips cells without area, such as the middle column when the borders take up the
            // whole width.
            if (!cellOf(lines).IsEmpty()) {
                mesh.AddQuad(cellOf(lines), cellOf(uvLines), color);
            }
        }
    }
}

void KeepSector(FlatMesh& mesh, Vec2 center, float startDegrees, float share) {
    const Vec2 backFromEnd = -ClockwiseAt(startDegrees + share * kFullTurnDegrees);
    // Copied before the first cut, which removes the half that this one needs.
    FlatMesh secondHalf = mesh;
    mesh.KeepBeyond(center, ClockwiseAt(startDegrees));

    // Two cuts through the centre leave at most half a turn. For a share of 0.75 from the top, the
    // right half stays whole and the copy adds the lower left quarter.
    if (share <= 0.5f) {
        mesh.KeepBeyond(center, backFromEnd);
    } else {
        secondHalf.KeepBeyond(center, -ClockwiseAt(startDegrees));
        secondHalf.KeepBeyond(center, backFromEnd);
        mesh.Append(secondHalf);
    }
}

Box2 FitInside(const Box2& box, Vec2 size, Vec2 pivot) {
    // Size 50 by 50 in a box of 200 by 100 has ratios 4 and 2, so it becomes 100 by 100. The 100
    // left over in x is split by the pivot.
    const Vec2 ratio = box.Size() / size;
    const Vec2 fitted = size * std::min(ratio.x, ratio.y);
    return Box2::FromSize(box.min + (box.Size() - fitted) * pivot, fitted);
}

}  // namespace vt

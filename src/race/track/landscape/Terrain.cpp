/*
 * Builds a grid of knots around the road lines, works out how high each knot lies, and turns the
 * cells between them into ground and water faces. The constructor does it in two passes:
 * MeasureFrom adds up what each stretch of road says about the knots in its reach, then Raise
 * makes one height of those sums. Only then do At and AddTo give useful answers. The style is held
 * by reference, so it must outlive the terrain.
 */
#include "race/track/landscape/Terrain.h"

#include <algorithm>

#include <glm/gtc/noise.hpp>

#include "platform/core/math/Bounds.h"
#include "platform/core/math/Vector.h"

namespace vt {
namespace {

constexpr float kCellMetres = 7;
// How far from the road knots are measured, and the widest gap at which a cell is still drawn.
constexpr float kReachMetres = 170;
// Three stretches between stations are measured as one straight line, which cuts the work to about
// a third.
constexpr size_t kStretchesPerMeasure = 3;
constexpr float kBelowRoadMetres = 0.45f;

constexpr float kRidgeMetres = 70;
constexpr float kBumpMetres = 19;
constexpr float kDriftMetres = 45;
constexpr float kBankVariety = 0.4f;
constexpr float kLevelMarginMetres = 5;  // or a cell could rise through the verge

constexpr float kGentlestCliff = 0.88f;  // the upward part of the normal
constexpr float kSheerCliff = 0.78f;
constexpr float kShoreMetres = 1.1f;
constexpr float kDeepWaterMetres = 5;
constexpr float kMottle = 0.035f;

/// From about -1 to 1, with features of the given size.
float Noise(Vec3 point, float metres) {
    return glm::simplex(Vec2(point.x, point.z) / metres);
}

}  // namespace

Terrain::Terrain(std::span<const RoadLine> lines, const TerrainStyle& style) : style(style) {
    // Needs at least one line, and a station in every line: size() - 1 below would wrap round on
    // an empty one.
    Bounds box{lines.front().stations.front().center, {}};
    for (const RoadLine& line : lines) {
        for (const RoadStation& station : line.stations) {
            box.Enclose(station.center);
        }
    }
    // The extra cell keeps every index that MeasureFrom reaches inside the grid, since it does no
    // bounds check of its own.
    box = box.Grown(kReachMetres + kCellMetres);
    // With its y at 0, a knot's height is its world height.
    origin = box.Min() * Vec3(1, 0, 1);
    size = glm::ivec2(ToGrid(box.Max())) + 2;
    knots.resize(static_cast<size_t>(size.x) * size.y);

    for (const RoadLine& line : lines) {
        const size_t last = line.stations.size() - 1;
        for (size_t i = 0; i < last; i += kStretchesPerMeasure) {
            MeasureFrom(line.stations[i], line.stations[std::min(i + kStretchesPerMeasure, last)]);
        }
    }
    for (int z = 0; z < size.y; ++z) {
        for (int x = 0; x < size.x; ++x) {
            // A knot that no road reached has a weight of 0, which Raise would divide by. It keeps
            // its infinite gap, so AddCell leaves its cells out.
            if (Knot& knot = KnotAt(x, z); knot.weight > 0) {
                Raise(knot, PositionOf(x, z));
            }
        }
    }
}

void Terrain::MeasureFrom(const RoadStation& from, const RoadStation& to) {
    const glm::ivec2 first = ToGrid(from.center - kReachMetres);
    const glm::ivec2 last = ToGrid(from.center + kReachMetres);
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec3 position = PositionOf(x, z);
            const Vec3 nearest = Lerp(from.center, to.center, NearestShare(from.center, to.center, position));
            const float distance = LevelDistance(nearest, position);
            const float squared = 1 + distance * distance;
            // Falls off with the sixth power of the distance, so the nearest road all but decides:
            // the weight is 1 on the line, but 1/1000 at 3 metres.
            const float weight = 1 / (squared * squared * squared);

            Knot& knot = KnotAt(x, z);
            // The wider barrier of the two ends counts for the whole stretch, so the land keeps
            // clear of both.
            knot.gap = std::min(knot.gap, distance - std::max(from.barrier, to.barrier));
            knot.weight += weight;
            knot.heightSum += weight * nearest.y;
            knot.rightSum += glm::dot(position - nearest, from.right) > 0 ? weight : 0;
        }
    }
}

void Terrain::Raise(Knot& knot, Vec3 position) const {
    const float ridge = Noise(position, kRidgeMetres);
    const auto heightOf = [&](const BankStyle& bank) {
        // High ridges are steep as well. A bank 10 metres high over 50 rises 14 metres within 30
        // where ridge is 1, and 6 metres within 70 where it is -1.
        const float climbed = glm::smoothstep(bank.from, bank.from + bank.over * (1 - kBankVariety * ridge), knot.gap);
        return bank.height * (1 + kBankVariety * ridge) * climbed;
    };
    // The share is 0 for a knot left of every road and 1 for one on the right. Between two roads
    // it blends both banks.
    const float bank = Lerp(heightOf(style.left), heightOf(style.right), knot.rightSum / knot.weight);
    const float wildness = InverseLerp(kLevelMarginMetres, kLevelMarginMetres + kBumpMetres, knot.gap);
    knot.height = knot.heightSum / knot.weight - kBelowRoadMetres + bank +
                  style.bumps * wildness * Noise(position, kBumpMetres) / 2;
}

Terrain::Place Terrain::At(Vec3 point) const {
    // Stopping at size - 2 leaves a neighbour on the far side to blend with. A point off the grid
    // gets the value at its edge.
    const Vec2 grid = glm::clamp(ToGrid(point), Vec2(0), Vec2(size - 2));
    const glm::ivec2 cell = grid;
    const Vec2 within = grid - Vec2(cell);
    // Blends the four knots around the point. AddCell folds the cell into two flat faces instead,
    // so the drawn ground can differ a little from this within a cell.
    const auto blend = [&](float Place::* value) {
        const auto row = [&](int z) { return Lerp(KnotAt(cell.x, z).*value, KnotAt(cell.x + 1, z).*value, within.x); };
        return Lerp(row(cell.y), row(cell.y + 1), within.y);
    };
    return {blend(&Place::height), blend(&Place::gap)};
}

void Terrain::AddTo(TiledMesh& mesh) const {
    RandomGenerator random;
    for (int z = 0; z + 1 < size.y; ++z) {
        for (int x = 0; x + 1 < size.x; ++x) {
            AddCell(mesh, x, z, random);
        }
    }
}

void Terrain::AddCell(TiledMesh& mesh, int x, int z, RandomGenerator& random) const {
    const float farthest =
        std::max({KnotAt(x, z).gap, KnotAt(x, z + 1).gap, KnotAt(x + 1, z + 1).gap, KnotAt(x + 1, z).gap});
    if (farthest > kReachMetres) {
        return;
    }

    // The corners go round the cell, so rotating them below changes the fold but not the winding.
    std::array corners{PositionOf(x, z), PositionOf(x, z + 1), PositionOf(x + 1, z + 1), PositionOf(x + 1, z)};
    MeshData& tile = mesh.Near(corners[0]);
    const auto sunken =
        std::ranges::count_if(corners, [&](Vec3 corner) { return style.water && corner.y < style.water->level; });
    if (sunken > 0) {
        AddWater(tile, corners, random);
    }
    // The bed of a cell that is wholly under water is hidden. At a shore both are drawn, and the
    // ground cuts through the surface.
    if (sunken == std::ssize(corners)) {
        return;
    }

    // Folding the cells along either diagonal hides the grid.
    std::ranges::rotate(corners, corners.begin() + random.Int(0, 2));
    for (const std::array<Vec3, 3>& facet :
         {std::array{corners[0], corners[1], corners[2]}, std::array{corners[0], corners[2], corners[3]}}) {
        tile.AddFace({facet[0], facet[1], facet[2]}, Mottled(ColorOf(facet), kMottle, random));
    }
}

void Terrain::AddWater(MeshData& mesh, const std::array<Vec3, 4>& bed, RandomGenerator& random) const {
    const WaterStyle& water = *style.water;
    const auto afloat = [&](Vec3 point) { return Vec3(point.x, water.level, point.z); };
    for (const std::array<Vec3, 3>& facet : {std::array{bed[0], bed[1], bed[2]}, std::array{bed[0], bed[2], bed[3]}}) {
        mesh.AddFace({afloat(facet[0]), afloat(facet[1]), afloat(facet[2])});

        const Color glint = Mottled(kWhite, kMottle, random);
        for (size_t i = 0; i < facet.size(); ++i) {
            // Recolours the three corners that AddFace has just appended, by the depth of the bed:
            // 2 metres down is 0.4 of the way from shallow to deep.
            mesh.colors[mesh.colors.size() - facet.size() + i] =
                Lerp(water.shallow, water.deep, (water.level - facet[i].y) / kDeepWaterMetres) * glint;
        }
    }
}

Color Terrain::ColorOf(const std::array<Vec3, 3>& facet) const {
    const Vec3 middle = (facet[0] + facet[1] + facet[2]) / 3.0f;
    const float flatness = std::abs(Normalized(glm::cross(facet[1] - facet[0], facet[2] - facet[0])).y);
    const bool isShore = style.water && middle.y < style.water->level + kShoreMetres;
    const Color ground =
        isShore ? style.water->shore : Lerp(style.ground, style.otherGround, 0.5f + Noise(middle, kDriftMetres));
    // Flatness is 1 on level ground. Rock starts to show below 0.88, a slope of about 28 degrees,
    // is half mixed in at 0.83 and covers all at 0.78. Steep shores turn to rock too.
    return Lerp(ground, style.cliff, InverseLerp(kGentlestCliff, kSheerCliff, flatness));
}

Vec3 Terrain::PositionOf(int x, int z) const {
    return origin + Vec3(static_cast<float>(x) * kCellMetres, KnotAt(x, z).height, static_cast<float>(z) * kCellMetres);
}

Vec2 Terrain::ToGrid(Vec3 point) const {
    return Vec2(point.x - origin.x, point.z - origin.z) / kCellMetres;
}

}  // namespace vt

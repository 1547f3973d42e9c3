/*
 * Turns surveyed road lines into faces, one stretch and one side at a time, and sorts them into
 * drawn tiles, colliders and areas by kind of ground. Build walks the stations and hands a Stretch
 * to the Add methods, which describe the right half and leave the mirroring to it. MeetsOtherLine
 * drops pieces that would stand on another road. Closing the ends and spilling are for the main
 * line alone. Asphalt, verges and spills draw from one generator in turn, so a change in the order
 * of calls changes the look of what follows.
 */
#include "race/track/landscape/RoadBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/math/Rotation.h"
#include "platform/core/math/Vector.h"
#include "race/track/landscape/KitPiece.h"

namespace vt {
namespace {

// The layers lie just below the ground that the cars drive on, so that their marks and shadows are on top. In metres.
constexpr float kSpillHeight = 0;
constexpr float kPaintHeight = -0.02f;
constexpr float kAsphaltHeight = -0.04f;
// Lower than the main line's asphalt, so that the main road covers a branch where they overlap
// instead of flickering with it.
constexpr float kBranchHeight = -0.06f;
constexpr float kVergeHeight = -0.09f;
constexpr float kSkirtHeight = -1.6f;
constexpr float kWallColliderHeight = 8;

constexpr float kPaintWidthMetres = 0.26f;
constexpr float kKerbWidthMetres = 1.3f;
constexpr float kSkirtWidthMetres = 2.5f;
constexpr float kOverlapSlackMetres = 0.1f;
constexpr float kKerbedBendDegrees = 0.8f;  // in one stretch
constexpr size_t kDashPeriodStretches = 3;
constexpr size_t kBarrierStripeStretches = 2;

constexpr float kGroundOverhang = 1.2f;  // the ground reaches past the barriers, so a car against one still finds it

constexpr float kAsphaltMottle = 0.018f;
constexpr float kVergeMottle = 0.035f;

constexpr float kSpillShade = 0.94f;  // of every other facet
constexpr float kSpillRaggedness = 0.2f;
constexpr float kCleanStartMetres = 70;
constexpr int kSpillStretches = 7;
constexpr float kSpillHalfWidthMetres = 3;

float Ragged(RandomGenerator& random) {
    return random.Float(1 - kSpillRaggedness, 1 + kSpillRaggedness);
}

/// Across and up from a station's centre.
using Spot = Vec2;

}  // namespace

/// The right half of the road between two stations, or its mirror image. Everything is described for the right half.
struct RoadBuilder::Stretch {
    // Has to be the builder's own element and not a copy, since MeetsOtherLine tells lines apart
    // by address.
    const RoadLine& line;
    size_t index;
    float side;

    const RoadStation& Near() const { return line.stations[index]; }
    const RoadStation& Far() const { return line.stations[index + 1]; }
    Vec3 Middle(float RoadStation::* from) const {
        return (Near().At(side * Near().*from) + Far().At(side * Far().*from)) / 2.0f;
    }

    /// A face from one spot to another, which looks up when it runs outwards and at the road when it rises.
    /// The spots are measured from one of the stations' widths, or else from the centre.
    void Add(MeshData& mesh, float RoadStation::* base, Spot from, Spot to, Color color = kWhite) const {
        const auto at = [&](const RoadStation& station, Spot spot) {
            return station.At(side * (spot.x + (base != nullptr ? station.*base : 0)), spot.y);
        };
        AddQuad(mesh, {at(Near(), from), at(Far(), from), at(Far(), to), at(Near(), to)}, color);
    }

    /// A level face between two shares of one of the stations' widths.
    void AddShare(MeshData& mesh, float RoadStation::* width, float from, float to, float height,
                  Color color = kWhite) const {
        const auto at = [&](const RoadStation& station, float share) {
            return station.At(side * share * station.*width, height);
        };
        AddQuad(mesh, {at(Near(), from), at(Far(), from), at(Far(), to), at(Near(), to)}, color);
    }

    void AddQuad(MeshData& mesh, std::array<Vec3, 4> corners, Color color) const {
        // Mirroring turns a face's corners the other way round, so reversing them keeps both
        // halves looking the same way.
        if (side < 0) {
            std::ranges::reverse(corners);
        }
        mesh.AddFace({corners[0], corners[1], corners[2], corners[3]}, color);
    }
};

void RoadBuilder::Build(Vec3 startLine) {
    for (const RoadLine& line : lines) {
        for (size_t i = 0; i + 1 < line.stations.size(); ++i) {
            for (const float side : {-1.0f, 1.0f}) {
                const Stretch stretch{line, i, side};
                AddLaneLines(stretch);
                AddEdge(stretch);
                AddAsphalt(stretch);
                AddVerge(stretch);
                AddBarrier(stretch);
            }
            // Shares run from one side to the other, so a single face spans the road. A barrier at
            // 12 m gives ground out to 14.4 m on both sides.
            Stretch{line, i, 1}.AddShare(meshes.groundCollider, &RoadStation::barrier, -kGroundOverhang,
                                         kGroundOverhang, 0);
        }
    }

    const RoadLine& main = lines.front();
    if (!main.isLoop) {
        CloseEnds(main);
    }
    for (const SpillStyle& spill : style.spills) {
        AddSpills(main, spill, startLine);
    }
}

void RoadBuilder::AddAsphalt(const Stretch& stretch) {
    MeshData& mesh = meshes.flat.Near(stretch.Near().center);
    const float height = stretch.line.isBranch ? kBranchHeight : kAsphaltHeight;
    // Half the road holds half the lanes. Four lanes give shares of 0.5 and so two strips; three
    // give 0.67 and a second strip cut short at the edge.
    const float laneShare = 2 / static_cast<float>(style.lanes);
    for (float from = 0; from < 1; from += laneShare) {
        stretch.AddShare(mesh, &RoadStation::edge, from, std::min(from + laneShare, 1.0f), height,
                         Mottled(style.asphalt, kAsphaltMottle, random));
    }
}

void RoadBuilder::AddLaneLines(const Stretch& stretch) {
    // A branch gets its paint only once its centre is a full road's width from the other lines, so
    // the main line's markings run on unbroken through a fork.
    if (stretch.line.isBranch && MeetsOtherLine(stretch.line, stretch.Near().center, style.width)) {
        return;
    }

    const auto paint = [&](float across, Color color) {
        stretch.Add(meshes.flat.Near(stretch.Near().center), nullptr, {across - kPaintWidthMetres / 2, kPaintHeight},
                    {across + kPaintWidthMetres / 2, kPaintHeight}, color);
    };
    // Painted from 0.13 to 0.39 m on both halves, which makes a double line with a 0.26 m gap.
    paint(kPaintWidthMetres, style.centerLine);
    if (stretch.index % kDashPeriodStretches == 0) {
        for (int lane = 1; lane < style.lanes / 2; ++lane) {
            paint(style.width * static_cast<float>(lane) / static_cast<float>(style.lanes), style.laneLine);
        }
    }
}

// A line on the straights, and a kerb in the bends.
void RoadBuilder::AddEdge(const Stretch& stretch) {
    // An edge nearer than this to another centre lies on that road's asphalt. The slack keeps
    // edges that merely touch.
    if (MeetsOtherLine(stretch.line, stretch.Middle(&RoadStation::edge), style.width / 2 - kOverlapSlackMetres)) {
        return;
    }

    MeshData& mesh = meshes.flat.Near(stretch.Near().center);
    stretch.Add(mesh, &RoadStation::edge, {-2 * kPaintWidthMetres, kPaintHeight}, {-kPaintWidthMetres, kPaintHeight},
                style.laneLine);
    if (Angle(stretch.Near().right, stretch.Far().right) > kKerbedBendDegrees) {
        stretch.Add(mesh, &RoadStation::edge, {0, kPaintHeight}, {kKerbWidthMetres, kPaintHeight},
                    style.kerb.at(stretch.index % style.kerb.size()));
    }
}

void RoadBuilder::AddVerge(const Stretch& stretch) {
    // Drawn even across another road, whose asphalt lies higher and hides it; only the area below
    // has to be left out there.
    stretch.Add(meshes.flat.Near(stretch.Near().center), &RoadStation::edge, {0, kVergeHeight},
                {style.vergeWidth, kVergeHeight}, Mottled(style.verge, kVergeMottle, random));

    // A car feels the ground from a little way off, so the kerb's width is still road to it.
    const float clear = style.width / 2 + style.vergeWidth;
    if (!MeetsOtherLine(stretch.line, stretch.Middle(&RoadStation::edge), clear)) {
        stretch.Add(meshes.areas[style.vergeKind], &RoadStation::edge, {kKerbWidthMetres, 0}, {style.vergeWidth, 0});
    }
}

void RoadBuilder::AddBarrier(const Stretch& stretch) {
    constexpr auto kBase = &RoadStation::barrier;
    const auto isInTheWay = [&](const RoadStation& station) {
        return MeetsOtherLine(stretch.line, station.At(stretch.side * station.barrier),
                              style.width / 2 + style.vergeWidth - kOverlapSlackMetres);
    };
    // A stretch with just one end on the other road keeps its barrier, so no gap opens at the
    // corner of a fork.
    if (isInTheWay(stretch.Near()) && isInTheWay(stretch.Far())) {
        return;
    }

    stretch.Add(meshes.wallCollider, kBase, {0, kSkirtHeight}, {0, kWallColliderHeight});
    stretch.Add(meshes.flat.Near(stretch.Near().center), kBase, {0, kVergeHeight}, {kSkirtWidthMetres, kSkirtHeight},
                style.verge);

    const BarrierStyle& barrier = style.barrier;
    // A wall goes down to the foot of the skirt, so that no gap shows where the ground slopes away
    // behind it.
    const float bottom = barrier.bottom > 0 ? barrier.bottom : kSkirtHeight;
    // Two stretches share a stripe: with two colours, stretches 0 and 1 take the first, 2 and 3
    // the second. The list must not be empty.
    const Color color = barrier.stripes.at(stretch.index / kBarrierStripeStretches % barrier.stripes.size());
    MeshData& mesh = meshes.standing.Near(stretch.Near().center);
    stretch.Add(mesh, kBase, {0, bottom}, {0, barrier.top}, color);
    stretch.Add(mesh, kBase, {0, barrier.top}, {barrier.thickness, barrier.top}, color);
    stretch.Add(mesh, kBase, {barrier.thickness, barrier.top}, {barrier.thickness, bottom}, color);

    if (barrier.post) {
        const Vec3 foot = stretch.Near().At(stretch.side * (stretch.Near().barrier + barrier.thickness));
        barrier.post->AddTo(mesh, glm::translate(Mat4(1), foot) * glm::mat4_cast(RotationFacing(stretch.Near().right)),
                            color);
    }
}

void RoadBuilder::CloseEnds(const RoadLine& line) {
    // The opposite signs swap the corners, so that each wall faces the road that lies between
    // them.
    for (const auto& [station, side] :
         {std::pair(line.stations.front(), -1.0f), std::pair(line.stations.back(), 1.0f)}) {
        const float across = side * station.barrier;
        meshes.wallCollider.AddFace({station.At(-across, kSkirtHeight), station.At(-across, kWallColliderHeight),
                                     station.At(across, kWallColliderHeight), station.At(across, kSkirtHeight)});
    }
}

void RoadBuilder::AddSpills(const RoadLine& line, const SpillStyle& spill, Vec3 startLine) {
    // Each slot holds at most one spill. At 300 m a slot is 75 stretches and the spill starts up
    // to 68 in, so its 7 stretches end within the slot, and the loop's bound keeps them on the
    // line.
    const int period = std::max(kSpillStretches, RoundToInt(spill.every / RoadLine::kStretchMetres));
    for (int slot = 0; slot + period < std::ssize(line.stations); slot += period) {
        const int first = slot + random.Int(0, period - kSpillStretches);
        if (glm::distance(line.stations[first].center, startLine) < kCleanStartMetres) {
            continue;
        }

        const float middle = Sign(random.Float(-1, 1)) * (style.width / 2 - kSpillHalfWidthMetres * Ragged(random));

        const auto shores = [&](int i) {
            // Runs from 0.34 at both ends to about 0.98 in the middle, for a blob with blunt tips
            // rather than points that close to nothing.
            const float fullness = std::sin(kPi * static_cast<float>(i + 1) / (kSpillStretches + 2));
            const auto reach = [&] { return kSpillHalfWidthMetres * fullness * Ragged(random); };
            const RoadStation& station = line.stations[first + i];
            return std::array{station.At(middle - reach(), kSpillHeight), station.At(middle + reach(), kSpillHeight)};
        };
        std::array<Vec3, 2> near = shores(0);
        for (int i = 1; i <= kSpillStretches; ++i) {
            const std::array<Vec3, 2> far = shores(i);
            // The same faces are drawn and felt, so the kind of ground changes just where the
            // colour does.
            for (MeshData* mesh : {&meshes.flat.Near(near[0]), &meshes.areas[spill.kind]}) {
                mesh->AddFace({near[0], far[0], far[1]}, spill.color);
                mesh->AddFace({near[0], far[1], near[1]}, (spill.color * kSpillShade).WithAlpha(1));
            }
            // Reused and not computed again, since new ragged widths would tear the spill between
            // stretches.
            near = far;
        }
    }
}

bool RoadBuilder::MeetsOtherLine(const RoadLine& own, Vec3 point, float reach) const {
    return std::ranges::any_of(lines, [&](const RoadLine& line) {
        if (&line == &own) {
            return false;
        }
        // A line ends squarely, and so reaches nothing before its start or after its end.
        const RoadStation& first = line.stations.front();
        const RoadStation& last = line.stations.back();
        // A loop starts and ends in the same plane, so no point could be both after its start and
        // before its end; the main line is therefore not put to this test.
        const bool isBeside = !line.isBranch || (glm::dot(point - first.center, first.Forward()) > 0 &&
                                                 glm::dot(point - last.center, last.Forward()) < 0);
        return isBeside && line.DistanceTo(point) < reach;
    });
}

}  // namespace vt

#pragma once

#include <span>

#include "race/track/landscape/LandscapeMeshes.h"
#include "race/track/landscape/LandscapeStyle.h"
#include "race/track/landscape/RoadLine.h"

namespace vt {

/// Extrudes asphalt, markings, kerbs, verges and barriers along a track's lines, with what the cars drive on and hit.
/// Where two lines run into each other, it leaves out whatever of one would stand on the other.
class RoadBuilder {
public:
    RoadBuilder(std::span<const RoadLine> lines, const RoadStyle& style, LandscapeMeshes& meshes)
        : lines(lines), style(style), meshes(meshes) {}

    /// Nothing is spilt near `startLine`, where it would hinder one of the cars.
    void Build(Vec3 startLine);

private:
    struct Stretch;

    void AddAsphalt(const Stretch& stretch);
    void AddLaneLines(const Stretch& stretch);
    void AddEdge(const Stretch& stretch);
    void AddVerge(const Stretch& stretch);
    void AddBarrier(const Stretch& stretch);
    void CloseEnds(const RoadLine& line);
    void AddSpills(const RoadLine& line, const SpillStyle& spill, Vec3 startLine);

    /// Whether another line's centre is less than `reach` from the point.
    bool MeetsOtherLine(const RoadLine& own, Vec3 point, float reach) const;

    std::span<const RoadLine> lines;
    const RoadStyle& style;
    LandscapeMeshes& meshes;
    RandomGenerator random;
};

}  // namespace vt

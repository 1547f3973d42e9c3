#pragma once

#include <any>
#include <optional>
#include <vector>

#include "framework/component/MPBehaviour.h"
#include "platform/core/math/CatmullRom.h"
#include "race/track/ZPathPoint.h"

namespace vt {

class Landscape;
class TrackWaypoint;
class ZoneRace;
class ZoneTrackProps;

/// The road as the game sees it: a main path and its branches, each a curve through the waypoints below this node.
/// It is inert until it is generated. Units are metres and degrees.
class Track final : public MPBehaviour {
public:
    using Route = std::vector<Ref<TrackWaypoint>>;

    float StartDirLookDistance = 5;  ///< the start faces the road's mean direction over this stretch
    float MaxStartDirCorrectionAngle = 30;
    bool CarFlippedControls = false;   ///< the road runs towards -z
    std::vector<Ref<Track>> SplitsTo;  ///< the segments that may follow this one
    float SegmentChance = 1;           ///< its weight as a first segment
    OptionalRef<Track> AITrackOverride;
    bool LimitCameraAngleAtStart = true;  ///< moves the start back to where the road points about along +z
    bool Loop = false;
    bool HasStrongCameraRotation = false;
    bool StartingBoost = false;
    bool OpenRide = false;  ///< the driver roams, rather than racing to a line
    float Gravity = 0;      ///< the pull of slopes on a car
    int LapsMin = 2;
    int LapsMax = 10;
    Vec3 EndTriggerScale{1};
    int precision = 32;                ///< steps of each search along a path
    OptionalRef<Landscape> landscape;  ///< builds the world around the track when it is raced

    Route waypoints;  ///< depth first, branches included
    std::vector<float> allPathLengths;
    float PathLength = 0;  ///< of the longest path
    /// The race's stretch of the main path as it was drawn. Progress, traffic and rings go by these.
    float StartT = 0;
    float EndT = 0;
    Vec2 FinalStartEnd;  ///< where the gates stand
    ZPathPoint lastEstimation{0, -1};
    std::any UploadInfo;  ///< came with the opponent's run, and goes with the upload of the player's

    void LoadWaypoints();
    /// The waypoints of each path, the main one first. A branch's begin at its fork and end at its join.
    std::vector<Route> Routes() const;

    /// Builds the paths unless there are some already. It makes no draw.
    void GenerateSimple();
    /// Builds the paths, and draws the start and the end unless they are given. With a race it also places the gates.
    /// Stored runs depend on its draws, even on those whose value it does not use.
    void Generate(Ref<ZoneRace> race, std::optional<float> startT = {}, std::optional<float> endT = {});
    /// The part of Generate that needs a race.
    void PlaceProps(ZoneTrackProps& props);
    /// One draw between `min` and `max`, which leans towards the ends so that they are raced as often as the middle.
    static float CorrectedRandom(float min, float max, float minDist, float maxDist);

    /// The nearest place on any path, where a difference in height counts for more than one to the side.
    ZPathPoint EstimatePoint(Vec3 position);
    std::optional<Vec3> LastEstimatedPosition() const;
    void ResetEstimations() { lastEstimation = {0, -1}; }

    Vec3 GetPathPoint(ZPathPoint point, float offset = 0) const;
    /// The camera's distance offset as x, and its heading as y.
    Vec3 GetPathPointSpecial(ZPathPoint point, float offset = 0) const;
    /// How far the road ahead of the last estimation swings to the left, for the camera to lean that way.
    float GetCameraOffset(float maxCameraOffset, float cameraLookAhead, float cameraSearchAhead, Ref<Node> cameraParent,
                          Ref<Node> marker = {}) const;

private:
    struct Path {
        explicit Path(std::vector<Vec3> through) : points(std::move(through)), curve(points) {}

        std::vector<Vec3> points;
        CatmullRom curve;
    };

    struct Sample {
        Vec3 position;
        ZPathPoint point;
    };

    void BuildPaths();
    void BuildLookUp(int samplesPerStretch);
    void StartLoopAt(float t);

    ZPathPoint NearestSample(Vec3 position) const;
    float SearchAhead(ZPathPoint from, float firstStepMetres, float wantedMetres) const;

    /// The stretches of the main path on which no gate may stand.
    std::vector<Vec2> SplitAreas() const;
    float BackToStraightStart(float start) const;
    void PlaceStart(ZoneTrackProps& props, float start) const;
    void PlaceEnd(ZoneTrackProps& props, float end) const;

    std::vector<Path> allPaths;
    std::vector<Path> allPathsSpecial;  ///< through the camera's values in place of positions
    std::vector<Sample> allPathsLookUp;
    float ZtoPathStepSize = 0;
};

}  // namespace vt

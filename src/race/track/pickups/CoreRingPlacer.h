#pragma once

#include <span>
#include <vector>

#include "game/controller/MainCameraChangable.h"
#include "platform/render/scene/VisibilityGroup.h"
#include "platform/scene/Component.h"

namespace vt {

class CoreRing;
class Track;

/// Lays a race's coins and gems out in groups, along a path of their own that mirrors the road. It shows only those
/// that the main camera sees.
class CoreRingPlacer final : public Component, public MainCameraChangable {
public:
    Ref<CoreRing> CashTemplate;
    Ref<CoreRing> GemTemplate;
    std::vector<Ref<Track>> RingPaths;  ///< one for each of the race's tracks
    std::vector<Ref<Track>> Segments;   ///< one for each of its segments
    int AverageGroupSize = 5;
    int DeviationGroupSize = 2;
    float RingOffset = 3;           ///< metres between the rings of a group
    float RingRotationOffset = 15;  ///< degrees by which each ring's spin leads the last
    float CountModifier = 1;

    std::vector<Ref<CoreRing>> Rings;

    /// Call it while the race's seed is in force. `trackNum` is -1 for a road that was built from `segments`.
    void Generate(int trackNum, const Track& driveTrack, int count, std::span<const int> segments = {});

    void MainCameraChanged(Ref<Camera> camera) override;
    void StateChangedMethod(VisibilityGroup::Change change);

private:
    void OnDestroy() override;

    void Clear();
    void WatchMainCamera();
    Ref<Track> JoinSegments(std::span<const int> segments);
    std::vector<int> DrawGroupSizes(int count) const;
    void PlaceGroups(Track& ringPath, const Track& driveTrack, std::span<const int> groupSizes);
    Ref<CoreRing> Spawn(Ref<CoreRing> model, Vec3 position, float phase);
    void Decorate(Vec3 center, float phase);

    Ref<VisibilityGroup> cull;
    Ref<Node> placed;  ///< holds all that the last Generate made
};

}  // namespace vt

/*
 * Picks a path through segments that name their successors and welds it into one road. Draw and
 * Follow both yield indices into the same span, one by chance and one from a plan, and Join takes
 * such a list, which must not be empty. Join copies the first segment and appends copies of the
 * rest, so the given segments are merely switched off and can serve again.
 */
#include "race/setup/SegmentChain.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Lists.h"
#include "platform/core/random/Random.h"
#include "platform/scene/Scene.h"
#include "race/track/Track.h"
#include "race/track/TrackWaypoint.h"

namespace vt {
namespace {

int32_t IndexOf(SegmentChain::Segments segments, Ref<Track> segment) {
    const auto found = std::ranges::find(segments, segment);
    // The throw keeps a foreign segment from turning into an index past the end.
    if (found == segments.end()) {
        throw std::logic_error(segment->GetNode().Name() + " is not among the race's segments");
    }
    return static_cast<int32_t>(found - segments.begin());
}

Ref<Track> DrawFirst(SegmentChain::Segments segments) {
    std::vector<Ref<Track>> candidates;
    float totalChance = 0;
    for (const Ref<Track>& segment : segments) {
        if (std::ranges::none_of(segments, [&](const Ref<Track>& other) { return Holds(other->SplitsTo, segment); })) {
            candidates.push_back(segment);
            totalChance += segment->SegmentChance;
        }
    }

    const float drawn = Random::Float(0, totalChance);
    // Picked even when the weights decide, so the number of draws stays the same. It is returned
    // when no running total exceeds the drawn value, as when all weights are 0.
    const Ref<Track> fallback = Random::Pick(candidates);
    float passedChance = 0;
    for (const Ref<Track>& candidate : candidates) {
        // With weights 1 and 3, a drawn 2.5 passes the first total, 1, and falls below the second,
        // 4.
        passedChance += candidate->SegmentChance;
        if (drawn < passedChance) {
            return candidate;
        }
    }
    return fallback;
}

bool IsNearAny(const TrackWaypoint& waypoint, const Track::Route& others) {
    return std::ranges::any_of(others, [&](const Ref<TrackWaypoint>& other) {
        return glm::distance(waypoint.GetNode().Position(), other->GetNode().Position()) <
               SegmentChain::SegmentNearDistance;
    });
}

/// Moves the waypoints and the scenery of a copy of `segment` over to the road.
void Append(Track& road, Ref<Track> segment) {
    const Ref<Track> copy = Instantiate(segment, segment->GetNode().Parent());
    copy->LoadWaypoints();
    road.LoadWaypoints();

    // A branch goes with the waypoint at which it forks.
    for (const Ref<TrackWaypoint>& waypoint : copy->waypoints) {
        // Waypoints that fork or lie too near the road's own are left on the copy and vanish with
        // it.
        if (!waypoint->IsSplit() && !IsNearAny(*waypoint, road.waypoints)) {
            waypoint->GetNode().SetParent(road.GetNode(), Keep::WorldPose);
        }
    }
    // The list of children is copied, since moving a child to another parent would change the one
    // being walked.
    for (Node* child : std::vector(copy->GetNode().Children())) {
        if (!child->Get<TrackWaypoint>()) {
            child->SetParent(road.GetNode(), Keep::WorldPose);
        }
    }
    DestroyNow(copy->GetNode());
}

}  // namespace

std::vector<int32_t> SegmentChain::Draw(Segments segments) {
    std::vector chain{IndexOf(segments, DrawFirst(segments))};
    while (!segments[chain.back()]->SplitsTo.empty()) {
        chain.push_back(IndexOf(segments, Random::Pick(segments[chain.back()]->SplitsTo)));
    }
    return chain;
}

std::vector<int32_t> SegmentChain::Follow(Segments segments, Segments planned) {
    std::vector<int32_t> chain;
    for (const Ref<Track>& segment : planned) {
        chain.push_back(IndexOf(segments, segment));
        if (segment->SplitsTo.empty()) {
            return chain;
        }
    }
    throw std::logic_error("A prepared race's segments end before its road does");
}

Ref<Track> SegmentChain::Join(Segments segments, std::span<const int32_t> chain) {
    for (const Ref<Track>& segment : segments) {
        segment->GetNode().SetActive(false);
    }

    const Ref<Track> first = segments[chain.front()];
    const Ref<Track> road = Instantiate(first, first->GetNode().Parent());
    for (const int32_t index : chain.subspan(1)) {
        Append(*road, segments[index]);
    }

    // The copy brought along the first segment's successors, which the joined road has already
    // used up.
    road->SplitsTo.clear();
    road->GetNode().SetLocalScale(Vec3(1));
    // Loaded again, because Append has added waypoints since.
    road->LoadWaypoints();
    road->GetNode().SetActive(true);
    return road;
}

}  // namespace vt

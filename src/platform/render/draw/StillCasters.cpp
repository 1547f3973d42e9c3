/*
 * Compares each caster's pose with the poses of the call before, so Sort must run once a frame for
 * each map. The pose lists stay sorted, which binary_search and includes rely on.
 */
#include "platform/render/draw/StillCasters.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/render/mesh/Mesh.h"

namespace vt {

StillCasters::Pose::Pose(const DrawList::Item& item)
    : mesh(item.mesh->Id()), revision(item.mesh->Revision()), part(item.part), indexCount(item.indexCount) {
    std::memcpy(toWorld.data(), &item.placement.toWorld, sizeof(toWorld));
}

bool StillCasters::Holds(const std::vector<Pose>& sorted, const Pose& pose) {
    return std::ranges::binary_search(sorted, pose);
}

StillCasters::Split StillCasters::Sort(const Mat4& worldToClip, std::span<const DrawList::Item> casters) {
    const std::vector<Pose> poses(casters.begin(), casters.end());
    std::vector<Pose> sorted = poses;
    std::ranges::sort(sorted);

    const auto stoodStill = [&](const Pose& pose) { return Holds(lastFrame, pose); };
    const auto isKept = [&](const Pose& pose) { return Holds(kept, pose); };
    // The kept map holds while it lies where it lay, every caster in it stands as it stood, and no other caster has
    // come to stand still.
    const bool holds =
        worldToClip == keptPlace && std::ranges::includes(sorted, kept) &&
        std::ranges::none_of(sorted, [&](const Pose& pose) { return stoodStill(pose) && !isKept(pose); });
    // A caster drawn alike in frames 1 and 2 enters `kept` in frame 2, which asks for a redraw.
    // Frame 3 redraws nothing. If it moves in frame 4, `includes` fails and `kept` is built afresh
    // without it.
    if (!holds) {
        keptPlace = worldToClip;
        kept.clear();
        std::ranges::copy_if(sorted, std::back_inserter(kept), stoodStill);
    }

    Split split{.redrawsStill = !holds};
    for (size_t i = 0; i < casters.size(); ++i) {
        (isKept(poses[i]) ? split.still : split.moving).push_back(&casters[i]);
    }
    // Comes last, because `stoodStill` reads the earlier frame's list through a reference.
    lastFrame = std::move(sorted);
    return split;
}

}  // namespace vt

/*
 * Groups the shadow casters below Target by the cells of a level grid, and keeps each group of two
 * or more with its joint bounds.
 */
#include "rendering/lighting/ShadowMerger.h"

#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/scene/MeshRenderer.h"

namespace vt {
namespace {

constexpr float kCellHeightMetres = 1000;

using Casters = std::vector<Ref<MeshRenderer>>;

Bounds BoundsOf(const Casters& casters) {
    // Starts from a caster's own box, as a default one would be counted into the result.
    Bounds all = casters.empty() ? Bounds() : casters.front()->WorldBounds();
    for (const Ref<MeshRenderer>& caster : casters) {
        all.Enclose(caster->WorldBounds());
    }
    return all;
}

Casters TakeTouching(const Bounds& cell, Casters& free) {
    Casters taken;
    // Taking a caster also removes it from the free list, so one that touches several cells joins
    // only the first.
    std::erase_if(free, [&](const Ref<MeshRenderer>& caster) {
        const bool touches = cell.Overlaps(caster->WorldBounds());
        if (touches) {
            taken.push_back(caster);
        }
        return touches;
    });
    return taken;
}

}  // namespace

VT_CLASS(ShadowMerger, Component, Target, CellSize);

void ShadowMerger::FillIn() {
    if (!Target) {
        return;
    }
    Casters free = Target->GetAllInChildren<MeshRenderer>();
    std::erase_if(free, [](const Ref<MeshRenderer>& renderer) { return renderer->castShadows == CastShadows::Off; });

    const Bounds all = BoundsOf(free);
    const Vec3 first{all.Min().x, all.center.y, all.Min().z};
    const Vec3 size{CellSize.x, kCellHeightMetres, CellSize.y};

    merges.clear();
    // Cells are centred on the grid's points, the first on the least corner. A length of 250 with
    // cells of 100 gives centres at 0, 100, 200 and 300.
    for (int x = 0; x <= CeilToInt(all.Size().x / size.x); ++x) {
        for (int z = 0; z <= CeilToInt(all.Size().z / size.z); ++z) {
            const Casters members = TakeTouching({first + size * Vec3(x, 0, z), size / 2.f}, free);
            // A lone caster has nothing to merge with and is dropped, though it has already left
            // the free list.
            if (members.size() > 1) {
                merges.push_back({BoundsOf(members), members});
            }
        }
    }
}

}  // namespace vt

/*
 * Keeps a list of the running ground areas and tests whether a point is near one of the wanted
 * kinds. Each area turns its kind's place in the physics settings into a single bit, which callers
 * match against a mask.
 */
#include "platform/physics/GroundArea.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/reflect/Describe.h"
#include "platform/physics/world/PhysicsWorld.h"
#include "platform/render/mesh/Mesh.h"

namespace vt {
namespace {

struct RunningAreas final : System {
    std::vector<GroundArea*> all;
};

}  // namespace

VT_CLASS(GroundArea, Component, kind, mesh);

void GroundArea::SetKind(std::string_view name) {
    const int number = NumberOf(name);
    // Throws before anything is assigned, so a bad name leaves the old kind in force.
    if (number < 0) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a kind of ground", name));
    }
    kind = std::string(name);
    // The third kind in the list has number 2 and thus bit 4.
    kindBit = 1u << number;
}

int GroundArea::NumberOf(std::string_view kind) {
    const std::vector<std::string>& kinds = PhysicsWorld::Get().Settings().groundAreas;
    const auto found = std::ranges::find(kinds, kind);
    return found != kinds.end() ? static_cast<int>(found - kinds.begin()) : -1;
}

bool GroundArea::IsAnyNear(Vec3 point, float radius, uint32_t kinds) {
    const Convex sphere{{point}, {}, radius};
    return std::ranges::any_of(Engine::Use<RunningAreas>().all, [&](GroundArea* area) {
        // Rejects unwanted kinds before their mesh copy is even asked for.
        if ((area->kindBit & kinds) == 0) {
            return false;
        }
        const TriangleMesh& triangles = area->copy.Of(area->mesh, area->GetNode());
        // The cheap box test spares distant areas the test against triangles.
        return triangles.Box().Grown(radius).Contains(point) && triangles.Overlaps(sphere);
    });
}

void GroundArea::OnEnable() {
    Engine::Use<RunningAreas>().all.push_back(this);
}

void GroundArea::OnDisable() {
    std::erase(Engine::Use<RunningAreas>().all, this);
}

}  // namespace vt

/*
 * Turns living particles into camera-facing quads and hands them to the draw list as one batch.
 * Bounds and drawing both pass each particle through InWorld first, so the later steps work in
 * world space whichever space the emitter uses. The batch is rebuilt on every draw, because the
 * quads depend on the list's camera.
 */
#include <algorithm>
#include <array>

#include "platform/core/math/Rotation.h"
#include "platform/core/math/Vector.h"
#include "platform/render/material/Material.h"
#include "platform/render/particles/ParticleEmitter.h"
#include "platform/render/scene/Camera.h"

namespace vt {
namespace {

constexpr std::array<uint32_t, 6> kQuadTriangles{0, 1, 2, 0, 2, 3};

struct Quad {
    Vec3 center;
    Vec3 halfWidth;
    Vec3 halfHeight;

    std::array<FlatVertex, 4> Corners(ColorBytes color) const {
        const auto corner = [&](Vec2 uv) {
            return FlatVertex{center + halfWidth * (uv.x * 2 - 1) + halfHeight * (uv.y * 2 - 1), color, uv};
        };
        return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    }
};

Quad Facing(const Particle& particle, const Node& camera) {
    const Quat turn = camera.Rotation() * RotationAbout(kForward, particle.rotation);
    return {particle.position, turn * kRight * particle.size / 2.f, turn * kUp * particle.size / 2.f};
}

// The quad reaches half a size ahead of the particle and trails behind it. At speed 4, 0.5 seconds
// and size 1 the trail is 2 long: the centre moves back by 1 and the half height is 1.5, so the
// quad spans from 2.5 behind to 0.5 ahead.
Quad Streak(const Particle& particle, float seconds, const Node& camera) {
    const Vec3 along = Normalized(particle.velocity);
    const Vec3 across = Normalized(glm::cross(along, particle.position - camera.Position()));
    // A particle at rest, or flying straight along the line of sight, gives no sideways direction
    // for a streak.
    if (across == Vec3()) {
        return Facing(particle, camera);
    }

    const Vec3 halfTrail = particle.velocity * seconds / 2.f;
    return {particle.position - halfTrail, across * particle.size / 2.f, along * particle.size / 2.f + halfTrail};
}

}  // namespace

Bounds ParticleEmitter::WorldBounds() const {
    std::optional<Bounds> bounds;
    for (const Particle& each : drawn ? Particles() : std::span<const Particle>()) {
        const Particle particle = InWorld(each);
        const Bounds box = Bounds{particle.position, Vec3(particle.size)}.Swept(-particle.velocity * stretch);
        bounds = bounds.value_or(box);
        bounds->Enclose(box);
    }
    return bounds.value_or(Bounds{GetNode().Position()});
}

void ParticleEmitter::Draw(DrawList& list, Placement placement) {
    if (!drawn || Particles().empty()) {
        return;
    }

    const Node& camera = list.GetCamera().GetNode();
    const BatchState look{MaterialAt()};
    quads.Clear();
    for (const Particle& each : Particles()) {
        const Particle particle = InWorld(each);
        const Quad quad = stretch > 0 ? Streak(particle, stretch, camera) : Facing(particle, camera);
        quads.Add(look, quad.Corners(particle.color.ToBytes()), kQuadTriangles);
    }

    // The corners are in world space already, and the node's matrix would move them a second time.
    placement.toWorld = Mat4();
    list.Add(quads, placement);
}

Particle ParticleEmitter::InWorld(Particle particle) const {
    if (space == Space::Local) {
        const Node& node = GetNode();
        // A negative scale mirrors the flight but must not turn the size negative. The largest
        // axis counts: (1, -2, 1) doubles the size.
        const Vec3 scale = glm::abs(node.Scale());
        particle.position = node.PointToWorld(particle.position);
        particle.velocity = node.DirectionToWorld(particle.velocity * node.Scale());
        particle.size *= std::max({scale.x, scale.y, scale.z});
    }
    return particle;
}

}  // namespace vt

#include "rendering/BetterTrail.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "car/Car.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "platform/core/math/Rotation.h"
#include "platform/core/math/Vector.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/material/Material.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace vt {
namespace {

/// Across the ribbon: an outer edge, the two inner ones, and the other outer one.
constexpr int kVerticesPerPoint = 4;
/// Two triangles for each of the bands between a point and the next.
constexpr size_t kIndicesPerSegment = (kVerticesPerPoint - 1) * 6;
constexpr int kLowEndDivisor = 4;
constexpr float kGradientRunsPerOverdrive = 3;
constexpr float kBoostNarrowing = 0.75f;
constexpr float kBoostEdgeGrowth = 24;

template <class Value>
void SetPoint(std::vector<Value>& values, int point, const std::array<Value, kVerticesPerPoint>& across) {
    std::ranges::copy(across, values.begin() + ptrdiff_t{point} * kVerticesPerPoint);
}

}  // namespace

VT_CLASS(BetterTrail, Component, trailMaterial, fullHalfWidth, fadeHalfWidth, BoostedColor, NonBoostedColor,
         pointCount);

void BetterTrail::OnStart() {
    if (Game::IsLowEnd()) {
        pointCount /= kLowEndDivisor;
    }
    car = GetNode().GetInParents<Car>();
    height = GetNode().Position().y - car->GetNode().Position().y;
    bounds = {car->GetNode().Position(), {}};
    ShareOutPoints();
    BuildMesh();

    if (!TrailParent) {
        TrailParent = Node::Create("BetterTrailParent");
    }
    ribbons = Node::Create("BetterTrail_" + GetNode().Name(), TrailParent);
    MeshRenderer& renderer = *ribbons->Add<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.materials = {trailMaterial};
    renderer.castShadows = CastShadows::Off;

    OnLateFrame();
}

void BetterTrail::OnDestroy() {
    Destroy(ribbons);
    Destroy(mesh);
}

void BetterTrail::ShareOutPoints() {
    std::vector<Ref<Node>> wheels = car->CarFrontWheels;
    wheels.insert(wheels.end(), car->CarBackWheels.begin(), car->CarBackWheels.end());

    for (const Ref<Node>& wheel : wheels) {
        const int length = pointCount / static_cast<int>(wheels.size());
        const int start = length * static_cast<int>(rings.size());
        rings.push_back({.wheel = wheel, .start = start, .end = start + length, .next = start});
    }
}

void BetterTrail::BuildMesh() {
    const size_t vertexCount = static_cast<size_t>(pointCount) * kVerticesPerPoint;
    MeshData data;
    data.positions.resize(vertexCount);
    data.uv.resize(vertexCount);
    data.colors.assign(vertexCount, NonBoostedColor.WithAlpha(0));

    std::vector<uint32_t>& indices = data.parts.emplace_back(static_cast<size_t>(pointCount) * kIndicesPerSegment);
    uint32_t* next = indices.data();
    for (const Ring& ring : rings) {
        for (int point = ring.start; point + 1 < ring.end; ++point) {
            next = WriteSegment(next, point);
        }
    }
    indices.resize(static_cast<size_t>(next - indices.data()));

    mesh = Assets::Create<Mesh>(std::move(data));
    mesh->SetName("Realtime generated trail");
    mesh->SetLocalBounds(bounds);
}

void BetterTrail::OnLateFrame() {
    Boosted = Clamp01(Boosted);
    const Color color = StepColor();

    // On the road below the car, so that the ribbons stay down while the car bobs or flies over a crest.
    const float y = car->AntiStutter->Position().y + height;
    const uint32_t revision = mesh->Revision();
    for (Ring& ring : rings) {
        const Vec3 wheel = ring.wheel->Position();
        Extend(ring, {wheel.x, y, wheel.z}, color);
    }
    if (mesh->Revision() != revision) {
        KeepVisibleSegments();
    }
    wasEnabled = enabled ? wasEnabled + 1 : 0;
}

uint32_t* BetterTrail::WriteSegment(uint32_t* indices, int point) {
    for (int band = 0; band + 1 < kVerticesPerPoint; ++band) {
        const auto here = static_cast<uint32_t>(point * kVerticesPerPoint + band);
        const uint32_t ahead = here + kVerticesPerPoint;
        for (const uint32_t index : {here, ahead, here + 1, here + 1, ahead, ahead + 1}) {
            *indices++ = index;
        }
    }
    return indices;
}

// Most of a ring is clear most of the time, and its segments would cost as much to draw as the shown ones while
// leaving every pixel as it was. The outer edges are always clear, so a segment shows only through its inner edges.
// This runs whenever a wheel moves, so the list is counted first and then written in place, not grown.
void BetterTrail::KeepVisibleSegments() {
    MeshData& data = mesh->Edit();
    const auto shows = [&](int point) { return data.colors[static_cast<size_t>(point) * kVerticesPerPoint + 1].a > 0; };
    const auto eachVisibleSegment = [&](auto&& visit) {
        for (const Ring& ring : rings) {
            bool here = shows(ring.start);
            for (int point = ring.start; point + 1 < ring.end; ++point) {
                const bool ahead = shows(point + 1);
                if (here || ahead) {
                    visit(point);
                }
                here = ahead;
            }
        }
    };

    size_t segments = 0;
    eachVisibleSegment([&](int /*point*/) { ++segments; });
    std::vector<uint32_t>& indices = data.parts[0];
    indices.resize(segments * kIndicesPerSegment);
    uint32_t* next = indices.data();
    eachVisibleSegment([&](int point) { next = WriteSegment(next, point); });
}

Color BetterTrail::StepColor() {
    const float tint = Clamp01(envColorTime);
    envColorTime = std::max(0.f, envColorTime - Time::Delta());

    const float runs = kGradientRunsPerOverdrive * OverDrive;
    const Color boost = Lerp(BoostedColor, Game::settings().OverdriveTrailGradient.Evaluate(Repeat(runs, 1)), runs);
    const float alpha = Clamp01(tint + std::sqrt(Clamp01(2 * Boosted + SideDrift)));
    return Lerp(Lerp(NonBoostedColor, envColor, tint), boost, Boosted).WithAlpha(alpha);
}

void BetterTrail::Extend(Ring& ring, Vec3 position, Color color) {
    if ((enabled || wasEnabled > 0) && ring.prevPosition) {
        if (ring.next >= ring.end) {
            ring.next = ring.start;
        } else if (Approximately(*ring.prevPosition, position)) {
            return;
        } else {
            const Vec3 across = GetNode().Right();
            GetNode().SetRotation(RotationFacing(*ring.prevPosition - position));
            WritePoint(ring, position, across, color);
            ++ring.next;
        }
    }
    ring.prevPosition = position;
}

// The newest point and the oldest are clear, so a ribbon fades in at its head and out at its tail.
void BetterTrail::WritePoint(const Ring& ring, Vec3 position, Vec3 across, Color color) {
    const int point = ring.next;
    const Vec3 inner = across * fullHalfWidth * (1 - kBoostNarrowing * Boosted);
    const Vec3 outer = inner + across * fadeHalfWidth * (1 + kBoostEdgeGrowth * Boosted);
    const Vec2 uv(Boosted, 1);
    const Color clear = color.WithAlpha(0);

    MeshData& data = mesh->Edit();
    SetPoint(data.positions, point, {position + outer, position + inner, position - inner, position - outer});
    SetPoint(data.uv, point, {uv, uv, uv, uv});
    SetPoint(data.colors, point, {clear, clear, clear, clear});
    SetPoint(data.colors, point + 1 < ring.end ? point + 1 : ring.start, {clear, clear, clear, clear});
    if (enabled && wasEnabled > 1) {
        SetPoint(data.colors, (point > ring.start ? point : ring.end) - 1, {clear, color, color, clear});
    }

    bounds.Enclose(position);
    mesh->SetLocalBounds(bounds);
}

const bool BetterTrail::forgotten = Engine::RestoreAtEnd(TrailParent);

}  // namespace vt

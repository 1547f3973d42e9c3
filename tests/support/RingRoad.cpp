/*
 * Builds the ring from straight segments, each adding one road face and two wall faces to two
 * meshes that become separate collider nodes. At gives the corners, so points that a test takes
 * from it fit the same circle.
 */
#include "tests/support/RingRoad.h"

#include <cmath>

#include "platform/core/math/Scalar.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/scene/Layers.h"

namespace vt {
namespace {

constexpr Vec3 kWallHeight{0, 1.5f, 0};
constexpr Color kAsphalt{0.4f, 0.4f, 0.43f};
constexpr Color kWallStripe{0.2f, 0.4f, 0.9f};

void AddPart(Ref<Node> parent, std::string name, std::string_view layer, MeshData data) {
    const Ref<Node> node = Node::Create(std::move(name), parent);
    node->SetLayer(Layers::Named(layer));
    node->Add<MeshCollider>()->SetMesh(Assets::Create<Mesh>(std::move(data)));
}

}  // namespace

Ref<Node> RingRoad::Build() const {
    MeshData road;
    MeshData walls;
    for (int i = 0; i < segments; ++i) {
        const float from = static_cast<float>(i) / segments;
        // The last segment ends at share 0 and not 1, so it closes on exactly the first one's
        // corners. With 8 segments it runs from 0.875 to 0.
        const float to = static_cast<float>((i + 1) % segments) / segments;
        const Vec3 nearLeft = At(from, -kHalfWidthMetres);
        const Vec3 farLeft = At(to, -kHalfWidthMetres);
        const Vec3 nearRight = At(from, kHalfWidthMetres);
        const Vec3 farRight = At(to, kHalfWidthMetres);

        // An even number of segments keeps the stripes alternating across the seam; with 5,
        // segments 4 and 0 are both white.
        const Color paint = i % 2 == 0 ? kWhite : kWallStripe;
        road.AddFace({nearLeft, farLeft, farRight, nearRight}, kAsphalt);
        walls.AddFace({nearLeft, nearLeft + kWallHeight, farLeft + kWallHeight, farLeft}, paint);
        // Runs from far to near, against the left wall, so that by the right-hand rule both walls'
        // normals point towards the road, as the road's point up.
        walls.AddFace({farRight, farRight + kWallHeight, nearRight + kWallHeight, nearRight}, paint);
    }

    const Ref<Node> ring = Node::Create("Ring");
    AddPart(ring, "Road", "Ground", std::move(road));
    AddPart(ring, "Walls", "Side", std::move(walls));
    return ring;
}

Vec3 RingRoad::At(float lap, float outwards) const {
    // With a radius of 50, a lap of 0.25 gives about (0, 0, 50), and a lap of 0 with 7 outwards
    // gives (57, 0, 0). Negative values lie inside the middle line.
    const float angle = lap * 2 * kPi;
    return Vec3(std::cos(angle), 0, std::sin(angle)) * (radius + outwards);
}

}  // namespace vt

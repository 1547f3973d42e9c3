/*
 * Checks rays, swept capsules and searches for ground areas against shapes whose hit points can be
 * worked out by hand. The casts need no simulation step beforehand: they see nodes as they are at
 * the moment of the call, including moves and deactivation. A cast gives an empty result when it
 * meets nothing, so tests assert a hit before they read it.
 */
#include <cmath>

#include "platform/physics/GroundArea.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/mesh/Mesh.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Near.h"
#include "tests/support/RingRoad.h"

namespace vt {
namespace {

using Casts = EngineTest;

TEST_F(Casts, MeetEveryKindOfColliderAtItsSurface) {
    // Each of these has a surface that faces the origin from 9 m along z.
    for (const char* shape :
         {"BoxCollider: {size: [2, 2, 2], trigger: true}", "SphereCollider: 0.5, scale: [1, 2, 1]",
          "CapsuleCollider: [1, 6], rotation: [0, 90, 0]", "MeshCollider: box, scale: [-2, 2, 2]"}) {
        SCOPED_TRACE(shape);
        const Ref<Node> node = Spawn(fmt::format("{{name: Target, position: [0, 0, 10], {}}}", shape));
        const Ref<Collider> collider = node->Get<Collider>();

        // The direction is deliberately not of unit length; the hit must not depend on that.
        const auto ray = Physics::CastRay({}, {0, 0, 3});
        ASSERT_TRUE(ray);
        EXPECT_EQ(ray->collider, collider);
        EXPECT_TRUE(Near(ray->point, {0, 0, 9}));
        EXPECT_TRUE(Near(ray->normal, -kForward));

        const auto sweep = Physics::CastCapsule(-kForward, kForward, 0.5f, kForward, 100);
        ASSERT_TRUE(sweep);
        // The capsule reaches from z = -1 to 1 and its cap 0.5 further, so it travels 9 - 1.5 =
        // 7.5 before it touches.
        EXPECT_NEAR(sweep->distance, 7.5f, 0.01f);
        EXPECT_TRUE(Near(sweep->point, {0, 0, 9}, 0.01f));

        EXPECT_TRUE(Near(collider->ClosestPoint({}), {0, 0, 9}, 0.01f));
        EXPECT_NEAR(collider->WorldBounds().Min().z, 9, 1e-4f);

        // The limit ends 0.1 short of the surface.
        EXPECT_FALSE(Physics::CastRay({}, kForward, 8.9f));
        EXPECT_FALSE(Physics::CastRay({0, 0, 10}, kForward)) << "from inside";
        EXPECT_FALSE(Physics::CastCapsule({0, 0, 7}, {0, 0, 9}, 0.5f, kForward, 100)) << "overlapping";
        EXPECT_FALSE(Physics::CastCapsule(-kForward, kForward, 0.5f, {}, 100)) << "without a direction";
        DestroyNow(node);
    }
}

TEST_F(Casts, FindTheNearestOnTheirLayersWhereItIsNow) {
    const Ref<Node> near = Spawn("{name: Near, position: [0, 0, 5], BoxCollider: {}}");
    const Ref<Node> far = Spawn("{name: Far, layer: Side, position: [0, 0, 9], BoxCollider: {}}");
    // Without an argument the mask also covers the Side layer, as the later hit on Far shows.
    const auto firstHit = [](LayerMask layers = {}) {
        const auto hit = Physics::CastRay({}, kForward, kInfinity, layers);
        return hit ? hit->collider->GetNode().Name() : "";
    };

    EXPECT_EQ(firstHit(), "Near");
    EXPECT_EQ(firstHit(LayerMask::FromText("Side")), "Far");
    far->SetPosition({0, 0, 2});
    // No frame has run since the move, so the cast must pick up the new position by itself.
    EXPECT_EQ(firstHit(), "Far");
    far->SetActive(false);
    near->Get<Collider>()->SetEnabled(false);
    EXPECT_EQ(firstHit(), "");
}

TEST_F(Casts, ACapsuleCatchesAnEdgeThatItsMiddlePasses) {
    Spawn("{name: Sign, position: [0, 0, 10], MeshCollider: quad}");

    // A radius of 0.5, passing 0.3 from the edge, meets it 0.4 early.
    const auto hit = Physics::CastCapsule({0.8f, 0, -1}, {0.8f, 0, 0}, 0.5f, kForward, 100);
    ASSERT_TRUE(hit);
    // By Pythagoras 0.5² - 0.3² = 0.4², and 10 - 0.4 = 9.6.
    EXPECT_NEAR(hit->distance, 9.6f, 0.01f);
    EXPECT_TRUE(Near(hit->point, {0.5f, 0, 10}, 0.01f));
    // At x = 1.1 the middle passes 0.6 from the edge, more than the radius, so the capsule misses.
    EXPECT_FALSE(Physics::CastCapsule({1.1f, 0, -1}, {1.1f, 0, 0}, 0.5f, kForward, 100));
}

TEST_F(Casts, ARayReadsTheTextureCoordinateOfAMesh) {
    MeshData data;
    data.AddFace({{0, 0, 0}, {0, 0, 4}, {4, 0, 4}, {4, 0, 0}});
    // One coordinate for each corner, in the order of the face above.
    data.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    Spawn("{name: Lawn, position: [10, 0, 0]}")->Add<MeshCollider>()->SetMesh(Assets::Create<Mesh>(data));

    const auto hit = Physics::CastRay({11, 5, 3}, -kUp);
    ASSERT_TRUE(hit);
    // Relative to the node the ray lands at x = 1 and z = 3 on a face 4 m wide, which gives 1/4
    // and 3/4.
    EXPECT_TRUE(Near(Vec3(hit->uv, 0), {0.25f, 0.75f, 0}));
    EXPECT_FALSE(Physics::CastRay({11, -5, 3}, kUp)) << "from behind";
}

TEST_F(Casts, NeverSlipThroughTheSeamsOfALongRoad) {
    const RingRoad ring{800, 2000};
    ring.Build();

    // Straight ahead, a sphere meets the outer wall once its centre is 806.5 m from the middle of the ring.
    const float toWall = std::sqrt(806.5f * 806.5f - 804 * 804);
    for (int i = 0; i < ring.segments; ++i) {
        // Raised by 0.7, more than the capsule's radius of 0.5, so that it does not start in touch
        // with the ground below.
        const Vec3 place = ring.At(static_cast<float>(i) / ring.segments, 4) + kUp * 0.7f;
        ASSERT_TRUE(Physics::CastRay(place, -kUp, 100)) << i;

        // The cross product with the up axis is level and at right angles to the line from the
        // middle, which makes it the direction of travel along the ring.
        const Vec3 ahead = glm::normalize(glm::cross(place, kUp));
        // The capsule trails 3 m behind the place, so its front sphere starts exactly there and
        // the distance can be compared with toWall.
        const auto wall = Physics::CastCapsule(place - ahead * 3.f, place, 0.5f, ahead, 100);
        ASSERT_TRUE(wall) << i;
        ASSERT_NEAR(wall->distance, toWall, 0.1f) << i;
    }
}

TEST_F(Casts, GroundAreasAreFoundByKindWithinARadius) {
    const Ref<Node> beach = Spawn("{name: Beach, rotation: [90, 0, 0], scale: [10, 10, 1], GroundArea: [Sand, quad]}");
    // Turns the number of the kind into its bit in the mask. An unknown name gives -1, which must
    // not be used as a shift.
    const uint32_t sand = 1u << GroundArea::NumberOf("Sand");

    EXPECT_TRUE(GroundArea::IsAnyNear({0, 0, 0}, 1.5f, sand));
    // The square ends at x = 5. From here its edge is √(1² + 1²) ≈ 1.41 away, within 1.5; from x =
    // 6.2 it is √(1.2² + 1²) ≈ 1.56.
    EXPECT_TRUE(GroundArea::IsAnyNear({6, 1, 0}, 1.5f, sand));
    EXPECT_FALSE(GroundArea::IsAnyNear({6.2f, 1, 0}, 1.5f, sand));
    EXPECT_FALSE(GroundArea::IsAnyNear({0, 0, 0}, 1.5f, ~sand));
    // An area is no collider, so a ray straight down passes through it.
    EXPECT_FALSE(Physics::CastRay(kUp, -kUp));
    EXPECT_EQ(GroundArea::NumberOf("Lava"), -1);

    beach->SetActive(false);
    EXPECT_FALSE(GroundArea::IsAnyNear({0, 0, 0}, 1.5f, sand));
}

}  // namespace
}  // namespace vt

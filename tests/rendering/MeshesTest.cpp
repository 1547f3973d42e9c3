/*
 * Checks the tools that merge, split, bake and measure meshes, mostly by comparing geometry in
 * world space from before and after a tool has run. DrawnTriangles turns whatever is drawn under a
 * node into a sorted list of whole numbers, which stays the same however the triangles are shared
 * out among renderers. CountDrawn tells how many renderers are left to draw them. Scenes are
 * spawned from text, and tools that work at startup get a frame or more before the check.
 */
#include <gmock/gmock.h>

#include "platform/device/Device.h"
#include "platform/physics/Physics.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/scene/MeshRenderer.h"
#include "rendering/lighting/ShadowMerger.h"
#include "rendering/meshes/MeshTools.h"
#include "rendering/meshes/RuntimeStaticBatching.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

using Meshes = GameTest;
using Triangle = std::array<int, 6>;

/// The middle and the facing of every triangle that is drawn at or below the node, in the world, in tenths.
std::vector<Triangle> DrawnTriangles(Node& root) {
    std::vector<Triangle> triangles;
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>()) {
        const MeshData& data = renderer->mesh->Data();
        EXPECT_TRUE(data.IsSound());
        const Node& node = renderer->GetNode();
        for (const std::vector<uint32_t>& part : data.parts) {
            // Three indices make a triangle. A disabled renderer adds none, though its mesh has
            // still been checked for soundness above.
            for (size_t first = 0; first < part.size() && renderer->IsEnabled(); first += 3) {
                const auto corner = [&](int i) { return node.PointToWorld(data.positions[part[first + i]]); };
                const Vec3 front = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
                // The sum of the corners stands in for their middle, as it identifies the place
                // just as well. Rounding keeps small float differences between a merged mesh and
                // its sources from counting.
                const glm::ivec3 sum(glm::round(10.f * (corner(0) + corner(1) + corner(2))));
                // A mirrored node has a negative determinant and reverses the winding of its
                // corners. The product turns the normal back, so a mirrored box compares equal to
                // its merged copy.
                const Vec3 outward = front * glm::determinant(node.LocalToWorld());
                // The lower bound keeps a triangle without area from causing a division by zero.
                const glm::ivec3 facing(glm::round(10.f * outward / std::max(glm::length(outward), 1e-9f)));
                triangles.push_back({sum.x, sum.y, sum.z, facing.x, facing.y, facing.z});
            }
        }
    }
    // Merging may change the order of the triangles, which does not matter here.
    std::ranges::sort(triangles);
    return triangles;
}

int CountDrawn(Node& root) {
    return static_cast<int>(std::ranges::count_if(root.GetAllInChildren<MeshRenderer>(),
                                                  [](const auto& renderer) { return renderer->IsEnabled(); }));
}

// The children cover the cases that batching must tell apart: a mirrored and a turned node,
// another material, and a tag that opts out. The parent stands away from the origin, so a merged
// mesh that confused local and world positions would land elsewhere.
constexpr std::string_view kVillage = R"(
    position: [10, 0, 10]
    RuntimeStaticBatching: {}
    children:
      - {name: Hut, MeshRenderer: {mesh: box, materials: [lit]}}
      - {name: Mirrored, position: [5, 0, 0], scale: [-2, 1, 1], MeshRenderer: {mesh: box, materials: [lit]}}
      - {name: Turned, position: [9, 0, 0], rotation: [0, 90, 0], MeshRenderer: {mesh: quad, materials: [lit]}}
      - {name: Lamp, MeshRenderer: {mesh: box, materials: [unlit]}}
      - {name: Gate, tag: SkipStaticBatching, MeshRenderer: {mesh: box, materials: [lit]}}
)";

/// The second vertex follows a bone that has been raised by 2.
constexpr std::string_view kSkinned = R"(
    SkinnedMeshRenderer:
      mesh: {data: {positions: [[0, 0, 0], [0, 0, 4], [4, 0, 0]], parts: [[0, 1, 2]]}}
      materials: [lit]
      bones: [{node: ., weights: [1, 0, 1]}, {node: Tip, rest: [0, 0, 4], weights: [0, 1, 0]}]
    children: [{name: Tip, position: [0, 2, 4]}]
)";

}  // namespace

TEST_F(Meshes, BatchingDrawsTheSameTrianglesInFewerCalls) {
    const Ref<Node> village = Spawn(kVillage);
    const std::vector<Triangle> before = DrawnTriangles(*village);
    RunFrames();

    // Hut, Mirrored and Turned share a material and become one; Lamp and Gate stay on their own.
    EXPECT_EQ(CountDrawn(*village), 3);
    EXPECT_EQ(DrawnTriangles(*village), before);
    EXPECT_TRUE(village->Find("Hut")->Get<StaticMark>());
    EXPECT_FALSE(village->Find("Gate")->Get<StaticMark>());

    Device::Current().memoryMegabytes = 1024;
    const Ref<Node> onSmallPhone = Spawn(kVillage);
    RunFrames();
    // With 1024 MB nothing is merged, and all five renderers go on drawing.
    EXPECT_EQ(CountDrawn(*onSmallPhone), 5);
}

TEST_F(Meshes, SplittingLosesNoTriangleHoweverShallowTheMesh) {
    ExpectError("left out triangles");
    for (const auto [depth, slabs] : {std::pair{120, 6}, {10, 2}}) {
        const Ref<Node> node = Spawn(
            fmt::format("{{position: [3, 0, 7], scale: [4, 4, {}], MeshRenderer: {{mesh: sphere, materials: [lit]}}, "
                        "HugeMesh: {{enabled: false}}}}",
                        depth));
        const size_t before = DrawnTriangles(*node).size();

        // The deep sphere ends up split, the shallow one split and then switched back. Either way
        // the slabs remain as children, and the number of triangles drawn must be that of the
        // start.
        for (const bool enabled : {true, false, depth > 100}) {
            // HugeMesh comes last in the text above, so it is the last component.
            node->Components().back()->SetEnabled(enabled);
        }
        EXPECT_EQ(node->Children().size(), slabs);
        EXPECT_EQ(DrawnTriangles(*node).size(), before);
    }
}

TEST_F(Meshes, ABentMeshIsBakedForDrawingAndForCollisions) {
    // The text goes in as an argument so that its braces are left alone, and the added lines are
    // indented by four spaces to join its top level. The raised vertex is at (0, 2, 4) and the
    // third at (4, 0, 0); scaled by 2, the far corner of the bounds is (8, 4, 8).
    const Ref<Node> drawn = Spawn(fmt::format("{}    scale: 2\n    BakeSkinnedMesh: {{}}", kSkinned));
    RunFrames(2);
    EXPECT_EQ(drawn->Get<MeshRenderer>()->WorldBounds().Max(), Vec3(8, 4, 8));

    Spawn(fmt::format("{}    MeshCollider: {{}}\n    BakeSkinnedMeshCollider: {{}}", kSkinned));
    // The bent triangle rises by 2 over 4 metres of z, so at z = 2 it is 1 high. A collider made
    // from the unbent mesh would be hit at 0.
    EXPECT_NEAR(Physics::CastRay({1, 9, 2}, -kUp).value().point.y, 1, 0.001f);
}

TEST_F(Meshes, ToolsMergeSkewAndMeasure) {
    const Ref<Node> root = Spawn(R"(
        AOBaker: {meshes: Parts, filter: .}
        MeshRenderer: {}
        children:
          - name: Parts
            children:
              - {name: Slab, scale: [9, 9, 2], MeshRenderer: {mesh: box}, SSSMeshAnalyzer: {rays: 0}}
              - {name: Dent, position: [20, 0, 0], MeshRenderer: {mesh: quad}, NormalSkewer: {amount: 1}}
    )");
    ExpectError("28");
    root->Get<AOBaker>()->Bake();
    // Dent is a quad one metre wide at x = 20, so a merged mesh that includes it reaches 20.5.
    EXPECT_EQ(root->Get<MeshRenderer>()->WorldBounds().Max().x, 20.5f);

    EXPECT_EQ(root->Find("Parts/Dent")->Get<MeshRenderer>()->mesh->Data().normals[0].z, 0);
    EXPECT_EQ(Assets::Load<Mesh>("quad")->Data().normals[0].z, -1) << "the shared mesh stays as it is";

    const Ref<Node> ball = Spawn("{position: [0, 50, 0], scale: 4, MeshRenderer: {mesh: sphere}, SSSMeshAnalyzer: {}}");
    // Each tangent's length holds a measured thickness. The ball has a radius of 2 and a diameter
    // of 4, hence 3 give or take 1.
    for (const Vec4& tangent : ball->Get<SSSMeshAnalyzer>()->Analyze()->Data().tangents) {
        EXPECT_THAT(glm::length(Vec3(tangent)), testing::FloatNear(3, 1)) << "between radius and diameter";
    }
    // Measuring must not leave a collider behind on the node.
    EXPECT_FALSE(ball->Get<Collider>());
}

TEST_F(Meshes, ShadowCastersAreGroupedByCell) {
    const Ref<Node> root = Spawn(R"(
        ShadowMerger: {Target: ., CellSize: [10, 10]}
        children:
          - {name: First, MeshRenderer: {mesh: box}}
          - {name: OnTheLine, position: [4.5, 0, 0], MeshRenderer: {mesh: box}}
          - {name: Shadowless, MeshRenderer: {mesh: box, castShadows: Off}}
          - {name: Alone, position: [10, 0, 0], MeshRenderer: {mesh: box}}
    )");
    ShadowMerger& merger = *root->Get<ShadowMerger>();
    // First spans -0.5 to 0.5 and OnTheLine 4 to 5, so their common box is 5.5 long. Shadowless
    // casts nothing and is passed over, and Alone has nobody in its cell to be merged with.
    merger.FillIn();

    ASSERT_EQ(merger.merges.size(), 1);
    EXPECT_EQ(merger.merges[0].mrs.size(), 2);
    EXPECT_EQ(merger.merges[0].bounds.Size(), Vec3(5.5f, 1, 1));
}

}  // namespace vt

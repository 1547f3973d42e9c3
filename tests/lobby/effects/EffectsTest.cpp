/*
 * Checks the lobby's visual effects through the vertices, poses and textures they leave behind,
 * without comparing pixels. Each test describes a small scene as text, lets OnCanvas put it under
 * a canvas and run two frames, then changes one thing and reads the result. Steps that depend on a
 * later update run more frames before they look. Expected numbers are in canvas units around the
 * middle of the node.
 */
#include <algorithm>

#include "lobby/effects/SandwichObject.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

class Effects : public GameTest {
protected:
    Ref<Node> OnCanvas(const std::string& child) {
        const Ref<Node> node = Spawn("{Canvas: {}, children: [" + child + "]}")->Children().front();
        RunFrames(2);
        return node;
    }

    static const std::vector<FlatVertex>& VerticesOf(Ref<Node> node) {
        return node->Get<Graphic>()->MeshAt(1).vertices;
    }
};

TEST_F(Effects, FlippingMirrorsAShapeThatReplacedTheQuad) {
    const Ref<Node> node = OnCanvas(R"({name: Shape, RawImage: {color: "#ff0000"},
        ModifyShapeEffect: {Scale: [10, 20, 1], Offset: [1, 2, 0],
                            ReplacementMesh: {data: {positions: [[0, 0, 0], [0, 1, 0], [1, 1, 0]], parts: [[0, 1, 2]]}}},
        FlipEffect: {Vertical: true}})");

    ASSERT_EQ(VerticesOf(node).size(), 3);
    // The last position, (1, 1), is scaled to (10, 20) and moved to (11, 22), and only then
    // mirrored to (11, -22). The flip therefore has to see the replaced mesh, not the quad.
    EXPECT_EQ(VerticesOf(node)[2].position, Vec3(11, -22, 0));
    // The colour comes from the replacement mesh, so the image's red doesn't reach it.
    EXPECT_EQ(VerticesOf(node)[2].color, kWhite.ToBytes());
}

TEST_F(Effects, AMaskedColourCutsThePictureWithoutSqueezingIt) {
    // The picture runs from -100 to 100, and the bar from -50 to 50.
    const Ref<Node> node = OnCanvas(R"({name: Label, Rect: {size: [200, 40]}, RawImage: {},
        MaskedColorEffect: {mask: Bar, FillSourceMask: Bar, maskedColor: {color: "#000000"}, UpdateWhenMaskMoved: true},
        children: [{name: Bar, Rect: {size: [100, 40]}, Image: {}}]})");

    // The edge lies at -50 + 100 * fill: a quarter-full bar ends at -25, and an empty one at its
    // own left end.
    for (const auto& [fill, edge] : {std::pair{1.f, 50.f}, {0.25f, -25.f}, {0.f, -50.f}}) {
        node->Find("Bar")->Get<Image>()->SetFillAmount(fill);
        RunFrames();

        ASSERT_EQ(VerticesOf(node).size(), 12);
        for (const FlatVertex& vertex : VerticesOf(node)) {
            const float x = vertex.position.x;
            const float farEnd = vertex.color == kBlack.ToBytes() ? -50 : 100;
            // Each vertex sits on the edge or at the far end of its own part: black runs back to
            // -50, the picture's own colour on to 100.
            EXPECT_NEAR(std::min(std::abs(x - edge), std::abs(x - farEnd)), 0, 0.01f);
            // The texture stays tied to the full 200 units, so an edge at -25 reads 0.375 whatever
            // the fill.
            EXPECT_NEAR(vertex.uv.x, (x + 100) / 200, 0.001f);
        }
    }

    // A picture without width leaves nothing to divide a position by, yet its coordinates must
    // stay finite.
    node->Get<Rect>()->SetWidth(0);
    EXPECT_TRUE(std::ranges::all_of(VerticesOf(node), [](const FlatVertex& v) { return std::isfinite(v.uv.x); }));
}

TEST_F(Effects, GraphicsAreCulledWhileTheirParentIsOffScreen) {
    const Ref<Node> row = OnCanvas(R"({name: Row, Rect: {size: [100, 100], at: [0, -5000]}, MaskableParent: {},
        children: [{name: Kept, Image: {}}, {name: Gone, Image: {}}]})");
    const auto isCulledAt = [&](Vec2 place) {
        row->Get<Rect>()->SetAnchoredPosition(place);
        RunFrames();
        return row->Find("Kept")->Get<Image>()->IsCulled();
    };

    EXPECT_TRUE(isCulledAt({0, -5000}));
    // The row has both images when it is first culled, and must go on serving the one that is
    // left.
    DestroyNow(row->Find("Gone"));
    // At -700 the row spans -750 to -650 and is still partly visible; at 500 it spans 450 to 550,
    // wholly beyond the side.
    EXPECT_FALSE(isCulledAt({0, -700}));
    EXPECT_TRUE(isCulledAt({500, 0}));
}

TEST_F(Effects, ARowOfAWheelRecedesTowardsTheEdgeOfTheScreen) {
    const Ref<Node> rows =
        OnCanvas(R"({name: List, ScrollArea: {content: Rows}, children: [{name: Rows, Rect: {}, children: [
        {name: Middle, Rect: {size: [9, 9]}, ScreenSpaceListOffsetEffect: {}},
        {name: Top, Rect: {anchor: Top, size: [9, 9]}, ScreenSpaceListOffsetEffect: {}}]}]})")
            ->Find("Rows");
    // Packs sideways shift, depth and scale into one vector, so that a single distance compares
    // the whole pose.
    const auto poseOf = [&](const char* name) {
        const Node& row = *rows->Find(name);
        return Vec3(row.LocalPosition().x, row.LocalPosition().z, row.LocalScale().x);
    };

    EXPECT_LT(glm::distance(poseOf("Middle"), Vec3(0, 0, 1)), 0.01f);
    EXPECT_LT(glm::distance(poseOf("Top"), Vec3(100, 150, 0.9f)), 0.01f);
}

TEST_F(Effects, ASandwichDrawsAtTheSizeOfItsImageAndNotAtAllWithoutOne) {
    const Ref<Node> stage = OnCanvas(R"({name: Stage, Rect: {size: [200, 100]}, RawImage: {},
        children: [{name: Eye, SandwichObject: {UIPosition: ..}}]})");
    const Ref<Texture> picture = stage->Get<RawImage>()->GetTexture();
    EXPECT_EQ(picture->Size(), Vec2(300, 150));
    RunFrames(2);
    // The same texture must survive further frames at an unchanged size, as a new one each frame
    // would be costly.
    EXPECT_EQ(stage->Get<RawImage>()->GetTexture(), picture);

    stage->Get<Rect>()->SetWidth(0);
    RunFrames(2);
    // A Ref turns false once its object is destroyed, so this shows that the texture was released
    // and not just taken off the image.
    EXPECT_FALSE(picture);
    EXPECT_FALSE(stage->GetInChildren<Camera>()->IsEnabled());
}

}  // namespace
}  // namespace vt

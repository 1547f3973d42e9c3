/*
 * Checks how meshes sorted into tiles are joined when they are drawn up to different distances,
 * and which indices remain to be drawn farther away.
 */
#include <gmock/gmock.h>

#include "race/track/landscape/LandscapeMeshes.h"

namespace vt {

TEST(TiledMesh, PutsWhatReachesLessFarAfterTheRestAndLosesNoTriangle) {
    const auto triangle = [](TiledMesh& mesh, Vec3 at, size_t part) {
        mesh.Near(at).AddFace({at, at + Vec3(0, 1, 0), at + Vec3(1, 0, 0)}, kWhite, part);
    };

    TiledMesh tiles;
    TiledMesh trees;
    triangle(trees, {1, 0, 1}, 0);
    triangle(trees, {2, 0, 2}, 1);
    TiledMesh flowers;
    triangle(flowers, {3, 0, 3}, 0);
    flowers.Near({3, 0, 3}).uv2.assign(3, Vec2(0.5f, 0));
    // At x = 100 this flower falls into tile {1, 0}, where there are no trees.
    triangle(flowers, {100, 0, 3}, 0);

    tiles.Append(std::move(trees), kInfinity);
    tiles.Append(std::move(flowers), 60);

    const MeshData& first = tiles.tiles.at({0, 0});
    EXPECT_TRUE(first.IsSound());
    EXPECT_EQ(first.positions.size(), 9);
    // The trees bring vertices 0 to 5 and the flowers 6 to 8. Within part 0 the tree's indices
    // must come first, because the far view draws only the leading 3 of each part.
    EXPECT_THAT(first.parts.at(0), testing::ElementsAre(0, 1, 2, 6, 7, 8));
    EXPECT_THAT(first.parts.at(1), testing::ElementsAre(3, 4, 5));
    EXPECT_EQ(first.positions.at(6), Vec3(3, 0, 3));
    EXPECT_EQ(first.uv2.at(6), Vec2(0.5f, 0)) << "the trees had no sway, and the flowers keep theirs";

    // From 60 metres on, only the trees of the first tile are drawn, and nothing of the second.
    ASSERT_EQ(tiles.details.at({0, 0}).size(), 1);
    EXPECT_EQ(tiles.details.at({0, 0}).front().beyond, 60);
    EXPECT_THAT(tiles.details.at({0, 0}).front().partSizes, testing::ElementsAre(3, 3));
    EXPECT_THAT(tiles.details.at({1, 0}).front().partSizes, testing::IsEmpty());
}

}  // namespace vt

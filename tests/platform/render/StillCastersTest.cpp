/*
 * Follows one sorter of shadow casters through ten frames, in which a house stands, a car drives
 * and the shadow map moves. For each frame it checks which casters count as still and whether the
 * map kept for them has to be drawn again. The sorter remembers the frame before, so the rows
 * depend on their order and cannot be run singly.
 */
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "platform/render/draw/StillCasters.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/mesh/Primitives.h"
#include "tests/support/EngineTest.h"

namespace vt {
namespace {

using Shadows = EngineTest;

TEST_F(Shadows, TheMapOfWhatStandsStillIsKeptUntilItMovesOrTheMapDoes) {
    const Ref<Mesh> mesh = Assets::Create<Mesh>(MakePrimitive(Primitive::Quad));
    const Mat4 here = glm::ortho(-10.f, 10.f, -10.f, 10.f, -10.f, 10.f);
    const Mat4 there = glm::translate(here, Vec3(4, 0, 0));

    struct Frame {
        const char* what;
        float carAt;
        Mat4 map;
        bool editsHouse;
        bool redrawsStill;
        size_t still;
    };
    // A caster is still once its placement and mesh match those of the frame before, so the car
    // counts as still in the first frame that repeats x = 2. The still map is redrawn when that
    // set gains or loses a caster, or when the map's own matrix changes, as in the eighth row,
    // where the set stays the same. Editing the mesh unsettles the house for one frame.
    const Frame frames[] = {
        {"the first", 0, here, false, true, 0},
        {"the house stands as it stood", 1, here, false, true, 1},
        {"only the car moves", 2, here, false, false, 1},
        {"the car stops", 2, here, false, true, 2},
        {"both stand still", 2, here, false, false, 2},
        {"the car goes on", 3, here, false, true, 1},
        {"the car moves", 4, here, false, false, 1},
        {"the map moves", 5, there, false, true, 1},
        {"the house's shape changes", 6, there, true, true, 0},
        {"the house stands again", 7, there, false, true, 1},
    };

    StillCasters casters;
    for (const Frame& frame : frames) {
        if (frame.editsHouse) {
            mesh->Edit();
        }
        // Both casters share one mesh, so the mesh alone cannot tell them apart.
        const DrawList::Item items[] = {
            {.placement = {.toWorld = glm::translate(Mat4(), Vec3(-5, 0, 0))}, .mesh = mesh.Get()},
            {.placement = {.toWorld = glm::translate(Mat4(), Vec3(frame.carAt, 0, 0))}, .mesh = mesh.Get()},
        };
        const StillCasters::Split split = casters.Sort(frame.map, items);
        EXPECT_EQ(split.redrawsStill, frame.redrawsStill) << frame.what;
        EXPECT_EQ(split.still.size(), frame.still) << frame.what;
        EXPECT_EQ(split.still.size() + split.moving.size(), 2u) << frame.what;
        if (frame.still == 1) {
            // The split holds pointers into the caller's array, which must therefore outlive it.
            EXPECT_EQ(split.still.front(), &items[0]) << frame.what;
        }
    }
}

}  // namespace
}  // namespace vt

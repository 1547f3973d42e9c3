/*
 * Draws a street of thirty blocks twice, with shadows and without, and takes the difference as the
 * shadow alone. Points in the world are then looked up in both pictures, to find shade under a
 * tree and none on the open road or the car's roof.
 */
#include "platform/render/scene/Camera.h"
#include "platform/scene/content/Templates.h"
#include "tests/support/GraphicsTest.h"

namespace vt {

using Street = GraphicsTest;

TEST_F(Street, ShadowsLieWhereTheSunPutsThemAndNowhereElse) {
    const Ref<Camera> camera = Instantiate(Templates::Load("Street/View"))->GetInChildren<Camera>();
    for (int block = 0; block < 30; ++block) {
        Instantiate(Templates::Load("Street/Block"))->SetPosition({0, 0, block * 12});
    }

    const Picture shadowed = SaveScreenshot("street");
    Graphics::GetQuality().shadows = false;
    const Picture plain = Screenshot();

    const auto darkening = [&](Vec3 point) {
        // The conversion drops the depth. Screen rows count from the bottom and picture rows from
        // the top, hence the flip.
        const glm::ivec2 pixel(camera->WorldToScreen(point));
        return plain.At(pixel.x, plain.height - 1 - pixel.y).r - shadowed.At(pixel.x, plain.height - 1 - pixel.y).r;
    };
    EXPECT_GT(darkening({4.6f, 0, 15.1f}), 20) << "under the second tree";
    EXPECT_EQ(darkening({-4, 0, 10}), 0) << "the open road";
    // Samples about sixty points on a slanting line, since false self-shadowing tends to come in
    // stripes that a single point could miss.
    for (float along = -1.5f; along < 1.5f; along += 0.05f) {
        EXPECT_EQ(darkening({0.3f * along, 1.4f, along}), 0) << "the car's roof does not shadow itself";
    }
}

}  // namespace vt

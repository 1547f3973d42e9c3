/*
 * Checks that cars and skins have models, cards and livery settings that agree, and that the
 * lighter shape used for shadows darkens nearly the same ground as the car. For the latter,
 * GroundShadow projects a model's facets along the sun onto a flat grid and marks the squares they
 * cover. Two such grids can be compared square by square because they share one size, scale and
 * centre.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "car/Car.h"
#include "car/model/CarLook.h"
#include "car/model/Coachwork.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/SpriteSet.h"
#include "platform/core/reflect/Enum.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/render/texture/Sprite.h"
#include "platform/scene/content/Content.h"
#include "platform/scene/content/Templates.h"
#include "platform/storage/Files.h"
#include "shop/SkinData.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

class CarModels : public GameTest {
protected:
    // A missing model ends this helper alone, so the caller's loop goes on to the next name, and
    // the trace tells which one failed. A bare look and a livery map belong together: takesLivery
    // demands both or neither.
    static void ExpectModel(const std::string& name, MetaGame::ECard type, bool takesLivery) {
        SCOPED_TRACE(name);
        const Ref<Node> model = Templates::Load("Car/" + name);
        ASSERT_TRUE(model);
        const Ref<Car> car = model->Get<Car>();
        EXPECT_EQ(car->Config->EType, type);
        EXPECT_EQ(Assets::Load<SpriteSet>("Cards")->Get(name)->Name(), name);
        EXPECT_EQ(CarLook::Read(Content::ReadYaml("cars/looks"), name).bare, takesLivery);
        EXPECT_EQ(Files::Streaming().Exists("LiveryMaps/" + name + ".png"), takesLivery);

        // A body far from the hull that all cars share would be seen to pass through walls, or to hit thin air.
        const MeshData& body = car->CarBody->Get<MeshRenderer>()->mesh->Data();
        EXPECT_TRUE(body.IsSound());
        EXPECT_NEAR(body.Measure().Size().x, 2.1f, 0.35f);
        EXPECT_NEAR(body.Measure().Size().z, 4.2f, 0.95f);
    }
};

/// The ground that a model darkens under a sun shining along `sunward`, in squares of three centimetres.
class GroundShadow {
public:
    // Cuts a facet into a fan of triangles around its first corner: four corners give 0-1-2 and
    // 0-2-3. This suits convex facets; one with fewer than three corners darkens nothing.
    GroundShadow(const Facets& model, Vec3 sunward) {
        for (const Facet& facet : model.All()) {
            for (size_t corner = 2; corner < facet.corners.size(); ++corner) {
                Fill({OnGround(facet.corners[0], sunward), OnGround(facet.corners[corner - 1], sunward),
                      OnGround(facet.corners[corner], sunward)});
            }
        }
    }

    size_t Area() const { return static_cast<size_t>(std::ranges::count(dark, true)); }
    /// How many of this shadow's squares lie further than a square from the other one: edges drawn apart may
    /// differ by that much.
    size_t AreaOutside(const GroundShadow& other) const {
        size_t outside = 0;
        // The outermost squares are left out because the comparison looks at their neighbours,
        // which would lie off the grid.
        for (int y = 1; y < kSide - 1; ++y) {
            for (int x = 1; x < kSide - 1; ++x) {
                outside += IsDark(x, y) && !other.IsDark(x - 1, y) && !other.IsDark(x + 1, y) &&
                                   !other.IsDark(x, y - 1) && !other.IsDark(x, y + 1) && !other.IsDark(x, y)
                               ? 1
                               : 0;
            }
        }
        return outside;
    }

private:
    static constexpr float kSquare = 0.03f;
    static constexpr int kSide = 334;  // ten metres, centred under the car

    bool IsDark(int x, int y) const { return dark[(static_cast<size_t>(y) * kSide) + x]; }

    // Slides the point along the sun's direction down to height 0, so sunward.y must be negative.
    // With the sun along (0.5, -1, 0.6), a point 2 metres up lands 1 metre further in x and 1.2 in
    // z. The result counts in squares, with the model's origin at 167, the middle of the grid.
    static Vec2 OnGround(Vec3 point, Vec3 sunward) {
        const Vec3 ground = point + sunward * (point.y / -sunward.y);
        return Vec2(ground.x, ground.z) / kSquare + Vec2(kSide / 2.f);
    }

    static float Side(Vec2 from, Vec2 to, Vec2 point) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    }

    void Fill(const std::array<Vec2, 3>& triangle) {
        const auto [a, b, c] = triangle;
        const float turn = Side(a, b, c);
        // A triangle that the sun meets edge on, such as an upright panel under a vertical sun,
        // shrinks to a line and covers no ground.
        if (std::abs(turn) < 1e-6f) {
            return;
        }
        // Clamping the box to the grid keeps the writes below inside the array. A triangle wholly
        // outside ends up with low above high, so the loops do not run.
        const Vec2 low = glm::max(glm::floor(glm::min(a, glm::min(b, c))), Vec2(0));
        const Vec2 high = glm::min(glm::ceil(glm::max(a, glm::max(b, c))), Vec2(kSide - 1));
        for (auto y = static_cast<int>(low.y); y <= static_cast<int>(high.y); ++y) {
            for (auto x = static_cast<int>(low.x); x <= static_cast<int>(high.x); ++x) {
                const Vec2 center(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // Projected triangles may wind either way, so the sign turns the three side tests
                // to match. A centre exactly on an edge counts as inside, which leaves no gap
                // between neighbouring triangles.
                const float sign = turn > 0 ? 1.f : -1.f;
                if (Side(a, b, center) * sign >= 0 && Side(b, c, center) * sign >= 0 &&
                    Side(c, a, center) * sign >= 0) {
                    dark[(y * kSide) + x] = true;
                }
            }
        }
    }

    std::vector<bool> dark = std::vector<bool>(static_cast<size_t>(kSide) * kSide);
};

size_t TriangleCount(const Facets& model) {
    size_t triangles = 0;
    for (const Facet& facet : model.All()) {
        triangles += facet.corners.size() - 2;
    }
    return triangles;
}

}  // namespace

// A car's shadow is drawn from a lighter shape. It must darken all that the body darkens, and little more than the
// body would on its wheels, whose own shadows are not drawn. The traffic's cars are drawn whole, on plain wheels.
TEST_F(CarModels, TheShadowShapeThrowsTheShadowOfTheCarOnItsWheels) {
    const Yaml& looks = Content::ReadYaml("cars/looks");
    const Vec3 suns[] = {-kUp, glm::normalize(Vec3(0.5f, -1, 0.6f)), glm::normalize(Vec3(-1, -0.8f, -0.3f)),
                         glm::normalize(Vec3(0.1f, -0.7f, -1))};
    for (const std::string_view section : {"cars", "traffic"}) {
        for (const Yaml& entry : looks.Find(section)->Map()) {
            if (entry.key.find('_') != std::string::npos) {
                continue;  // a skin has its car's shape
            }
            SCOPED_TRACE(entry.key);
            const CarLook look = CarLook::Read(looks, entry.key);
            const Facets body = Coachwork::Body(look);
            const Facets shadow = Coachwork::Shadow(look);
            const Facets whole = section == "traffic" ? Coachwork::WholeWithPlainWheels(look) : Coachwork::Whole(look);
            // Less than two thirds, written as products to stay in whole numbers: a body of 900
            // triangles allows at most 599.
            EXPECT_LT(TriangleCount(shadow) * 3, TriangleCount(body) * 2);

            for (const Vec3& sunward : suns) {
                SCOPED_TRACE(testing::Message() << "sun along " << sunward.x << ", " << sunward.y << ", " << sunward.z);
                const GroundShadow ofBody(body, sunward);
                const GroundShadow ofShape(shadow, sunward);
                const GroundShadow ofWhole(whole, sunward);
                // One percent in whole squares: a body that darkens 8950 of them may have at most
                // 88 outside the shape.
                EXPECT_LT(ofBody.AreaOutside(ofShape), ofBody.Area() / 100);
                EXPECT_LT(ofShape.AreaOutside(ofWhole), ofWhole.Area() / 100);
            }
        }
    }
}

TEST_F(CarModels, EveryCarAndSkinHasItsOwnModelAndCard) {
    for (const MetaGame::ECard car : EnumValues<MetaGame::ECard>()) {
        if (car != MetaGame::ECard::COMINGSOON) {
            ExpectModel(EnumName(car), car, false);
        }
    }
    // A skin's model goes by the skin's own name but must carry the type of the car it dresses.
    for (const auto& skin : Game::settings().skins) {
        ExpectModel(skin->SkinName, skin->ForCar, skin->Livery);
    }
}

}  // namespace vt

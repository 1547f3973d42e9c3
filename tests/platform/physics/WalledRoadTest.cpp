/*
 * Sends a box round a walled ring road at a set speed and checks that it does not catch on either
 * wall, that its poses do not depend on the frame rate, and that the scene is lit, shadowed and
 * fogged. WallRider sets the box's velocity anew in each physics step, so what the contacts did to
 * it shows in the velocity read one step later. WalledRoad builds the ring before a test's body
 * runs, and Drive spawns the box and runs frames until enough poses are noted.
 */
#include "platform/core/math/Rotation.h"
#include "platform/core/math/Vector.h"
#include "platform/physics/Body.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Graphics.h"
#include "platform/render/material/Material.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/Lighting.h"
#include "platform/render/scene/MeshRenderer.h"
#include "tests/support/GraphicsTest.h"
#include "tests/support/RingRoad.h"

namespace vt {
namespace {

constexpr RingRoad kRing{100, 240};
constexpr float kMetresPerSecond = 40;
constexpr size_t kSteps = 600;

/// Drives round the ring while steering into a wall, and notes what each step does to it.
class WallRider final : public Component, public ContactListener {
public:
    float outwards = 1;  ///< -1 leans on the inner wall
    std::vector<Mat4> poses;
    float slowest = kMetresPerSecond;
    size_t stepsOnWall = 0;

private:
    void OnPhysicsStep() override {
        constexpr float kLean = 0.1f;
        Body& body = *GetNode().Get<Body>();
        // On the first step no velocity has been set yet, and the standing start would count as
        // the slowest moment.
        if (!poses.empty()) {
            slowest = std::min(slowest, glm::length(body.Velocity()));
        }
        poses.push_back(GetNode().LocalToWorld());

        // The ring is centred on the world's origin, so the box's own position gives the way
        // outwards. At (100, 0.6, 0) away is +x and ahead is +z.
        const Vec3 away = Normalized(ProjectOnPlane(body.Position(), kUp));
        const Vec3 ahead = glm::cross(away, kUp);
        body.TurnTo(RotationFacing(ahead));
        // Of the 40 m/s about 39.8 go ahead and 4 into the wall. The vertical speed is carried
        // over, so that gravity still holds the box on the road.
        body.SetVelocity(Normalized(ahead + away * outwards * kLean) * kMetresPerSecond + kUp * body.Velocity().y);
    }

    void OnCollisionGoesOn(const Collision& collision) override {
        // A wall's normal lies flat, while the road's points up and is not counted. Only the first
        // contact point decides.
        stepsOnWall += std::abs(collision.points.front().normal.y) < 0.1f ? 1 : 0;
    }
};

class WalledRoad : public GraphicsTest {
protected:
    Ref<WallRider> Drive(float outwards, float frameSeconds = kFrameSeconds) {
        const Ref<Node> box = Spawn(R"(
            name: Box
            position: [100, 0.6, 0]
            BoxCollider: {size: [2, 1.2, 4.4], friction: 0}
            Body: {mass: 1000, interpolate: true, turnFreedom: [0, 0, 0]}
            children:
              - name: Paint
                scale: [2, 1.2, 4.4]
                MeshRenderer: {mesh: box, materials: [{shader: lit, colors: {_Color: "#ff5a36"}}]}
              - {name: Camera, position: [-1.5, 5, -13], rotation: [14, -6, 0], Camera: {shadowRange: [3, 60]}}
              - {name: Sun, rotation: [35, -110, 0], Light: {intensity: 0.75}}
        )");
        const Ref<WallRider> rider = box->Add<WallRider>();
        rider->outwards = outwards;
        // Counts physics steps rather than frames, since their ratio changes with frameSeconds.
        while (rider->poses.size() < kSteps) {
            engine.RunFrame(frameSeconds);
        }
        return rider;
    }

    const Ref<Node> ring = kRing.Build();
};

TEST_F(WalledRoad, ABoxSlidesAlongEitherWallWithoutCatching) {
    for (const float outwards : {1.f, -1.f}) {
        SCOPED_TRACE(outwards);
        const Ref<WallRider> rider = Drive(outwards);
        const Vec3 end = rider->GetNode().Position();

        // The bound is 39.2, just under the 39.8 that remain when a wall takes the whole sideways
        // part.
        EXPECT_GT(rider->slowest, kMetresPerSecond * 0.98f);
        EXPECT_GT(rider->stepsOnWall, kSteps / 2);
        // The box is 2 wide, so its centre stays 1 from the wall it leans on.
        EXPECT_NEAR(glm::length(end), kRing.radius + outwards * (RingRoad::kHalfWidthMetres - 1), 0.15f);
        EXPECT_NEAR(end.y, 0.6f, 0.02f);
        // The next box spawns in the same place, so this one has to be gone first.
        DestroyNow(rider->GetNode());
    }
}

TEST_F(WalledRoad, TwoRunsGiveIdenticalPosesWhateverTheFrameRate) {
    const Ref<WallRider> first = Drive(1);
    const std::vector<Mat4> poses = first->poses;
    DestroyNow(first->GetNode());

    // Compares every matrix exactly, without a tolerance, and the number of poses too.
    EXPECT_TRUE(Drive(1, 1.f / 144)->poses == poses);
}

TEST_F(WalledRoad, IsLitShadowedAndFogged) {
    Graphics::GetLighting().sky = Assets::Load<Material>("sky");
    Graphics::GetLighting().fog = {.enabled = true, .color = Color::FromText("#cfe3f2"), .start = 25, .end = 60};
    for (const Ref<MeshCollider>& part : ring->GetAllInChildren<MeshCollider>()) {
        const Ref<MeshRenderer> renderer = part->GetNode().Add<MeshRenderer>();
        renderer->mesh = part->GetMesh();
        renderer->materials = {Assets::Load<Material>("lit")};
    }
    Node& box = Drive(1)->GetNode();

    const Picture picture = SaveScreenshot("walled_road");
    const auto colorAt = [&](Vec3 fromBox) {
        const glm::ivec2 pixel(box.GetInChildren<Camera>()->WorldToScreen(box.PointToWorld(fromBox)));
        // Screen heights count from the bottom and picture rows from the top.
        return picture.At(pixel.x, picture.height - 1 - pixel.y);
    };

    // The sun stands to the right, a little ahead, so the box's tail is unlit and its shadow falls to the left.
    const int openRoad = colorAt({-5, -0.6f, 0}).g;
    EXPECT_GT(colorAt({-0.8f, 0.6f, 0}).r, colorAt({0, 0, -2.2f}).r + 60) << "the roof against the tail";
    EXPECT_LT(colorAt({-2, -0.6f, 0}).g, openRoad - 25) << "the shadow";
    // The road bends left, by about 9 in 42 on a radius of 100. The point lies some 55 from the
    // camera, most of the way from the fog's start to its end.
    EXPECT_GT(colorAt({-15, -0.6f, 42}).g, openRoad + 80) << "the road in the fog";
}

}  // namespace
}  // namespace vt

/*
 * Shakes, drifts, boosts and flashes one camera and reads back where it stands, how it is turned
 * and what it shows. The fixture spawns the camera and then the effects, and its constructor joins
 * the two with Apply. Frames must run between a trigger and its check, since the effects play out
 * over time.
 */
#include "game/loading/LoadingUI.h"
#include "platform/render/material/Material.h"
#include "platform/render/particles/ParticleEmitter.h"
#include "platform/render/scene/Camera.h"
#include "race/pairs/RaceRecordingUI.h"
#include "rendering/CameraEffects.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

class CameraEffectsTest : public GameTest {
protected:
    static constexpr Vec3 kHome{0, 10, -20};

    CameraEffectsTest() { effects->Apply(camera); }

    // Holds as long as the camera is spawned at kHome, so the two positions must change together.
    Vec3 Offset() const { return camera->GetNode().Position() - kHome; }

    const Ref<Camera> camera = Spawn("{position: [0, 10, -20], rotation: [30, 10, 0], Camera: {}}")->Get<Camera>();
    const Ref<CameraEffects> effects =
        Spawn("{use: race/camera_effects, CameraEffects: {ShakeCurve: [[0, 1], [0.5, 1]], ShakeStrength: 3}}")
            ->Get<CameraEffects>();
};

}  // namespace

TEST_F(CameraEffectsTest, AShakeIsNeverReplacedAndLeavesTheCameraWhereItWas) {
    // The flat curve holds the shake at one size for half a second. Had the second shake replaced
    // or joined the first, the offset would have a part along y.
    effects->Shake({5, 0, 0}, 16);
    effects->Shake(kUp, 81);
    RunFrames(10);
    EXPECT_EQ(Offset(), Vec3(6, 0, 0));

    RunSeconds(0.5f);
    EXPECT_EQ(Offset(), Vec3());

    effects->ShakeContinuos(1);
    RunFrames(5);
    EXPECT_GT(glm::length(Offset()), 0.01f);
    RunSeconds(0.5f);
    EXPECT_LT(glm::length(Offset()), 0.001f);
}

TEST_F(CameraEffectsTest, ADriftYawsTheCameraUntilTheFinish) {
    // The second pass goes on from 7.5 degrees and must come back to 10, the yaw with which the
    // camera was spawned.
    for (const auto [finished, yaw] : {std::pair{false, 7.5f}, {true, 10.f}}) {
        for (int frame = 0; frame < 200; ++frame) {
            RunFrames();
            effects->ProcessDrift(0.5f, 0.5f, true, finished);
        }
        EXPECT_NEAR(camera->GetNode().LocalEuler().y, yaw, 0.01f);
    }
}

TEST_F(CameraEffectsTest, WindLinesStillShowAfterASecondCamera) {
    // The constructor has already applied the effects once, so this is the second time.
    effects->Apply(camera);
    EXPECT_EQ(effects->WindLines->rateScale, 0);
    effects->ProcessBoost(kForward, 0.5f);
    EXPECT_EQ(effects->WindLines->rateScale, 0.5f);
}

TEST_F(CameraEffectsTest, AFlashRidesOnTheCameraAndEnds) {
    effects->Flash();
    RunFrames(3);
    EXPECT_TRUE(effects->CameraFlash->GetNode().IsWithin(camera->GetNode()));
    EXPECT_GT(effects->CameraFlash->MaterialAt()->ColorOf("_Tint").a, 0.5f);

    RunSeconds(0.5f);
    EXPECT_FALSE(effects->CameraFlash->IsRunning());
}

TEST_F(CameraEffectsTest, OnlyAReplayUsesTheFixedViews) {
    // The chosen view alone must not move the camera; the replay mode has to be set as well.
    RaceRecordingUI::CamMode = 1;
    RunFrames();
    EXPECT_EQ(Offset(), Vec3());

    LoadingUI::Mode = GameMode::RACEREPLAY;
    RunFrames();
    EXPECT_EQ(camera->GetNode().Position(), Vec3(0, 30, 55));
    EXPECT_EQ(camera->fieldOfView, 50);
    effects->RecoverCameraSecondaries();
    EXPECT_EQ(camera->fieldOfView, 60);
}

}  // namespace vt

/*
 * Tries out the small components that scenery, props, effects and menus are fitted with. Most
 * tests spawn a node from text, run a known number of frames and look at the node, the camera or
 * the device afterwards. The fixture's main camera is the point of reference for what faces it,
 * follows it or depends on the distance to it. The frame rate tests count frames exactly, so an
 * extra RunFrames there changes the expected numbers.
 */
#include <array>
#include <cmath>

#include "desktop/phone/SimulatedPhone.h"
#include "online/CloudKit.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/math/Rotation.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/physics/Body.h"
#include "platform/physics/ConvexColliders.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/material/Material.h"
#include "platform/render/particles/ParticleEmitter.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/Renderer.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/ui/canvas/Canvas.h"
#include "rendering/DynamicTargetFPS.h"
#include "rendering/lighting/ShadowDistanceEnabler.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

class SceneHelpers : public GameTest {
protected:
    // Placed off the origin so that facing and following can be told from doing nothing. It draws
    // the Default layer alone, which lets a later test see the UI layer being added.
    const Ref<Camera> camera =
        Spawn("{tag: MainCamera, position: [10, 0, 0], Camera: {layers: Default}}")->Get<Camera>();
};

}  // namespace

TEST_F(ChinaGameTest, SceneryShowsOnlyInItsEditionAndMode) {
    struct Case {
        std::string_view component;
        bool shows;
    };
    // DisableObject hides a node by itself but has no effect when it is limited to the review
    // version. The last case gathers components that must leave their node active.
    for (const auto [component, shows] : {
             Case{"BBSwitcher: {DisableObject: true}", false},
             Case{"BBSwitcher: {OnlyEnableInCNVersion: true}", true},
             Case{"BBSwitcher: {OnlyApplyInReviewVersion: true, DisableObject: true}", true},
             Case{"BBSwitcher: {OnlyApplyInReviewVersion: true, OnlyEnableInCNVersion: true}", false},
             Case{"ObjectOnlyInGameMode: {Mode: NORMAL}", true},
             Case{"ObjectOnlyInGameMode: {Mode: TUTORIAL}", false},
             Case{"RRSpecialsMode: {NeverInThisMode: [.]}", true},
             Case{"{Fall: {}, ViewSkeleton: {}, PreShadowPass: {}, DisablePostEffectsOnLowEnd: {}, ScatterRoot: {}, "
                  "SetToStatic: {}, BlockPlacer: {}, MeshRenderer: {mesh: box}, RayCastTester: {}}",
                  true},
         }) {
        const Ref<Node> node = Spawn(component);
        RunFrames();
        EXPECT_EQ(node->IsActive(), shows) << component;
    }
}

TEST_F(SceneHelpers, NodesFaceFollowAndSpin) {
    RunFrames();
    const Ref<Node> sign = Spawn("Billboard: {}");
    const Ref<Node> weather = Spawn("{SamePositionAsCamera: {}, ObliqueCamera: {Vertical: 0.5}, Camera: {}}");
    const Ref<Node> mill = Spawn(
        "{RotateDebug: {speed: 30}, WindMillController: {Fans: [Fan], RotationSpeed: 90}, "
        "children: [{name: Fan}]}");
    RunFrames();
    // Taken after the first frame, so the fan is measured over exactly 60 frames, one second at 90
    // degrees per second.
    const Quat fanAtFirst = mill->Find("Fan")->LocalRotation();
    RunFrames(60);

    // The sign is at the origin and the camera at x = 10, so its forward axis points away from the
    // camera.
    EXPECT_NEAR(sign->Forward().x, -1, 0.001f);
    EXPECT_EQ(weather->Position(), Vec3(10, 0, 0));
    // The matrix is indexed by column first: this is the third column, second row.
    EXPECT_EQ(weather->Get<Camera>()->Projection()[2][1], -0.5f);
    // The mill has turned during all 61 frames since it was spawned, and half a degree per frame
    // makes 30.5.
    EXPECT_NEAR(mill->Euler().y, 30.5f, 0.01f);
    EXPECT_NEAR(Angle(fanAtFirst, mill->Find("Fan")->LocalRotation()), 90, 0.01f);
}

// With an offset of 40, a mover runs out to 50 metres, the diagonal, not to 70, the sum. The boats on the water run out
// to the diagonal of their own offset, which lies well short of the sum.
TEST_F(SceneHelpers, MovingSceneryRunsOnlyWithinTheDiagonalOfShadowDistanceAndOffset) {
    constexpr float kShadowMetres = 30;
    Graphics::GetQuality().shadowDistance = kShadowMetres;
    constexpr std::string_view kMover =
        "{ShadowDistanceEnabler: {ShadowDistanceOffset: 40}, children: [{name: Boat, LoopMovement: {}}]}";
    struct Case {
        std::string_view scenery;
        float beyondReach;  ///< metres
        bool runs;
    };
    // The mover's cases show that the limit itself is already too far: 0.1 metres short of it the
    // boat runs, exactly at it the boat does not.
    for (const auto [scenery, beyondReach, runs] :
         {Case{kMover, -0.1f, true}, Case{kMover, 0, false}, Case{"use: templates/Scenery/Sailboat", -1, true},
          Case{"use: templates/Scenery/Sailboat", 1, false}, Case{"use: templates/Scenery/Barge", -1, true},
          Case{"use: templates/Scenery/Barge", 1, false}}) {
        const Ref<Node> root = Spawn(scenery);
        const Ref<Node> boat = root->Find("Boat");
        // Read from the spawned node, so the test still fits when a template gets another offset.
        const float reach = std::hypot(kShadowMetres, root->Get<ShadowDistanceEnabler>()->ShadowDistanceOffset);
        // The boat's own place within the scenery is subtracted, so that the boat and not the root
        // ends up at the wanted distance.
        root->SetPosition(camera->GetNode().Position() + kForward * (reach + beyondReach) - boat->LocalPosition());
        RunFrames();
        EXPECT_EQ(boat->IsActive(), runs) << scenery << " " << beyondReach;
        Destroy(root);
    }
}

TEST_F(SceneHelpers, APropComesLooseWhenAnythingButTheGroundTouchesIt) {
    const Ref<Node> prop = Spawn(R"(
        Body: {useGravity: false}
        BoxCollider: {}
        EnableBodyOnCollision: {}
        Animator: {controller: {states: {Still: {on: {Hit: Rocking}}, Rocking: {}}}}
        AnimatorTrigger: {animator: ., triggerName: Hit}
        PassRandomToAnimator: {}
    )");
    // This box overlaps the prop at the origin but is on the Ground layer, so the prop must stay
    // kinematic.
    Spawn("{layer: Ground, BoxCollider: {}}");
    RunFrames(5);
    EXPECT_TRUE(prop->Get<Body>()->IsKinematic());
    EXPECT_TRUE(prop->Get<Animator>()->IsIn("Rocking"));

    // The same overlap again, now with a body on an ordinary layer, which sets the prop free.
    Spawn("{Body: {}, BoxCollider: {}}");
    RunFrames(5);
    EXPECT_FALSE(prop->Get<Body>()->IsKinematic());
}

TEST_F(SceneHelpers, AnEffectEndsAfterEachShowingAndSoundsFollowTheProfile) {
    // The profile is silenced before the effect is spawned, and its sound must come up muted.
    player->SoundOn = false;
    const Ref<Node> effect = Spawn(
        "{StopPSAfter: {Time: 1}, ParticleEmitter: {rate: 9, lifetime: 9}, SoundSource: {sound: car/Horn}, "
        "VolumeControl: {}, ExposeAudio: {Audio: .}}");
    // The second showing proves that the time starts again from zero. The checks are at 0.9 and
    // 1.1 seconds, on either side of the limit of 1. Particles live for 9 seconds, so they cannot
    // have ended the effect by dying out.
    for (int showing = 0; showing < 2; ++showing) {
        effect->SetActive(true);
        RunSeconds(0.9f);
        EXPECT_FALSE(effect->Get<ParticleEmitter>()->Particles().empty());
        RunSeconds(0.2f);
        EXPECT_FALSE(effect->IsActive());
    }
    EXPECT_TRUE(effect->Get<SoundSource>()->muted);
}

TEST_F(SceneHelpers, TheInterfaceGetsItsCameraTextureAndShader) {
    RunFrames();
    EXPECT_EQ(Spawn("{Canvas: {}, AssignUICamera: {}}")->Get<Canvas>()->GetCamera(), camera);
    EXPECT_TRUE(camera->layers.Has(Layers::Named("UI")));

    Screen::SetSize(1080, 2340);
    // The width is brought down to 1024 and the height follows: 2340 * 1024 / 1080 is 2218.67, cut
    // to 2218.
    EXPECT_EQ(Spawn("{Camera: {}, MainRenderTexture: {cameras: [.]}}")->Get<Camera>()->PixelSize(), Vec2(1024, 2218));

    Spawn("UIShadersOverride: {OverridingUIShader: unlit}");
    const Ref<Node> later = Spawn("UIShadersOverride: {OverridingUIShader: lit}");
    RunFrames();
    // The first override stays in force, and the later one removes its own node, which empties the
    // reference.
    EXPECT_FALSE(later);
    EXPECT_EQ(Assets::Load<Material>("canvas")->shader, Assets::Load<Shader>("unlit"));
}

TEST_F(SceneHelpers, TheMenusRunFastOnlyWhileSomethingMovesOrIsTouched) {
    Spawn("DynamicTargetFPS: {}");
    const auto framesAtFullRate = [this] {
        int frames = 0;
        // Runs a frame and then counts it if the rate was 60 after it. The bound of 1000 ends the
        // test should the rate never fall.
        for (RunFrames(); Device::Current().targetFrameRate == 60 && frames < 1000; RunFrames()) {
            ++frames;
        }
        return frames;
    };
    RunFrames();
    EXPECT_EQ(Device::Current().targetFrameRate, 30);

    // The frame that asks and 29 more.
    DynamicTargetFPS::SetFPSBoost();
    EXPECT_EQ(framesAtFullRate(), 30);

    Input::PressFinger({100, 100});
    RunFrames(100);
    EXPECT_EQ(Device::Current().targetFrameRate, 60);
    Input::LiftFinger();
    // The last frame under the finger was the one that asked, so just the 29 that follow it are
    // counted.
    EXPECT_EQ(framesAtFullRate(), 29);

    SimulatedPhone::Install().native.isSavingPower = true;
    CloudKit::IsLowPowerMode(false);
    DynamicTargetFPS::SetFPSBoost();
    // While the phone saves power, the request must not bring even a single fast frame.
    EXPECT_EQ(framesAtFullRate(), 0);
}

TEST_F(SceneHelpers, AScrollAsksForTheFullRateOnlyWhenItsValueIsClearOfZero) {
    Spawn("DynamicTargetFPS: {}");
    struct Case {
        Vec2 reported;
        int expectedRate;
    };
    // 0.02² + 0.02² is 0.0008, below the least that counts.
    for (const auto& [reported, expectedRate] : {Case{{0.02f, 0.02f}, 30}, Case{{0.1f, 0}, 60}, Case{{0, -0.1f}, 60}}) {
        // Long enough for the 30 fast frames of the case before to run out, so each case starts at
        // the low rate.
        RunFrames(100);
        DynamicTargetFPS::BoostWhileScrolling(reported);
        RunFrames();
        EXPECT_EQ(Device::Current().targetFrameRate, expectedRate) << reported.x << ", " << reported.y;
    }
}

TEST_F(SceneHelpers, ACarIsDrawnOntoTheRoadInTwoPassesDeeperOnATallerScreen) {
    Screen::SetSize(1334, 2668);
    const Ref<Node> car = Spawn(R"(
        BoxCollider: {center: [0, 1, 0], size: [2, 2, 4]}
        MeshRenderer: {mesh: box, materials: [unlit]}
        CarToRoadEffects: {DisabledAddition: true}
    )");
    RunFrames();

    const Renderer& renderer = *car->Get<Renderer>();
    // The mesh came with one material. The test stops here if there are not two, because both are
    // read by index below.
    ASSERT_EQ(renderer.materials.size(), 2u);
    const std::array passes{renderer.MaterialAt(0), renderer.MaterialAt(1)};
    EXPECT_NEAR(passes[0]->depthOffset, -12.728f, 0.001f);
    // Twice the offset of the first pass.
    EXPECT_NEAR(passes[1]->depthOffset, -25.456f, 0.001f);
    // A queue one higher makes the second pass draw after the first.
    EXPECT_EQ(passes[1]->queue, passes[0]->queue + 1);
    // The corners come from the collider: its centre (0, 1, 0) minus and plus half of its size (2,
    // 2, 4).
    EXPECT_EQ(passes[1]->vectors.at("_BBoxMin"), Vec4(-1, 0, -2, 0));
    EXPECT_EQ(passes[1]->vectors.at("_BBoxMax"), Vec4(1, 2, 2, 0));
    // Black adds nothing to the picture, which is how the addition is switched off.
    EXPECT_EQ(passes[1]->colors.at("_AdditiveColor"), kBlack);
}

}  // namespace vt

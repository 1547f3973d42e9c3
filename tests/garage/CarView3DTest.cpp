/*
 * Checks the garage's 3D car preview from its texture's size and samples to what it draws, loads
 * and does under a finger. The fixture spawns the studio, and most tests then assign a model and
 * run 1.5 seconds, so that the car has loaded before they look at it. Tests of superseding and
 * cleaning run only a few frames instead, to step in while a load is under way. Those that judge
 * pixels open an offscreen window and draw by hand with RenderNow.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "car/Car.h"
#include "garage/preview/CarView3D.h"
#include "platform/core/math/Bounds.h"
#include "platform/core/math/Rotation.h"
#include "platform/core/math/Scalar.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/render/Picture.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/content/Assets.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

class Preview : public GameTest {
protected:
    Preview() {
        // The studio has to be spawned before the lookup, since it brings the CarView3D that the
        // singleton finds.
        Spawn("{name: Studio, use: screens/garage/car_view_3d}");
        view = Singleton<CarView3D>::Instance();
    }

    /// Every car in the scene, wherever it is.
    static std::vector<Ref<Car>> Cars() { return Scene::FindAll<Car>(Search::All); }

    /// The sum of the squared steps in brightness between neighbouring pixels, which a blurred or stepped edge lowers.
    static double Steepness(const Picture& picture) {
        // Brightness is the plain mean of the three channels, from 0 to 255; alpha is left out.
        const auto brightness = [&](int x, int y) {
            const ColorBytes pixel = picture.At(x, y);
            return (pixel.r + pixel.g + pixel.b) / 3.0;
        };
        double sum = 0;
        // Both loops stop one pixel short, so that the neighbours at x + 1 and y + 1 lie inside
        // the picture. Squaring is what favours sharp edges: a jump of 100 in one step adds 10000,
        // while the same jump spread over two steps of 50 adds 5000.
        for (int y = 0; y + 1 < picture.height; ++y) {
            for (int x = 0; x + 1 < picture.width; ++x) {
                sum += std::pow(brightness(x + 1, y) - brightness(x, y), 2) +
                       std::pow(brightness(x, y + 1) - brightness(x, y), 2);
            }
        }
        return sum;
    }

    Ref<CarView3D> view;
};

}  // namespace

TEST(PreviewTexture, KeepsItsProportionsAndIsLargeOnlyForACapture) {
    struct Case {
        int screenWidth;
        bool capture;
        std::array<int, 2> size;
    };
    // Half the screen width gives half the height, 334 for 668, so the proportions hold. A capture
    // is 4096 wide although the screen is 1080.
    for (const auto [screenWidth, capture, size] :
         {Case{1080, false, {1080, 668}}, Case{540, false, {540, 334}}, Case{1080, true, {4096, 2536}}}) {
        EXPECT_EQ(CarView3D::TextureSize(screenWidth, capture), size) << screenWidth;
    }
}

TEST_F(Preview, DrawsWithTheQualitysSamplesUnlessTheDeviceCannotAffordThemOrForACapture) {
    EXPECT_EQ(view->Target()->antiAliasing, Graphics::GetQuality().antiAliasing);
    // A quality with more than one sample is needed here, or the line above would also pass for a
    // view that never smooths its edges.
    EXPECT_GT(view->Target()->antiAliasing, 1);

    struct Case {
        std::string model;
        int memoryMegabytes;
        int qualitySamples;
        bool capture;
        int samples;
    };
    // This is a copy, because the loop writes into the current device itself. It is put back after
    // the loop, and the loop uses EXPECT rather than ASSERT, so that a failed case does not skip
    // the restoring.
    const Device device = Device::Current();
    // The first two cases follow the quality, 4 and 1. Each of the others asks for 4 and gets 1
    // for a single reason: a capture, a memory of 1024 MB, or the model iPad8,1 even with 4096 MB.
    for (const auto& [model, memory, qualitySamples, capture, samples] :
         {Case{"Phone", 4096, 4, false, 4}, Case{"Phone", 4096, 1, false, 1}, Case{"Phone", 4096, 4, true, 1},
          Case{"Phone", 1024, 4, false, 1}, Case{"iPad8,1", 4096, 4, false, 1}}) {
        Device::Current().model = model;
        Device::Current().memoryMegabytes = memory;
        EXPECT_EQ(CarView3D::TextureSamples(qualitySamples, capture), samples) << model << " " << memory;
    }
    Device::Current() = device;
}

// The shadow map covers the car and the floor round it, rather than everything that the camera sees, so that its
// texels are finer than the pixels of the picture and its edges show no steps.
TEST_F(Preview, TheShadowMapIsFinerThanThePictureAroundTheCar) {
    const Window window{{.kind = Window::Kind::Offscreen}};
    view->Assign("ACE");
    RunSeconds(1.5f);
    Camera& camera = *view->cam;
    // The area is optional and is dereferenced below, so the test has to stop here if there is
    // none.
    ASSERT_TRUE(camera.shadowArea);

    const Bounds body = view->car->CarBody->Get<MeshRenderer>()->WorldBounds();
    for (const Vec3& corner : {body.Min(), body.Max()}) {
        EXPECT_LT(glm::distance(corner, camera.shadowArea->center), camera.shadowArea->radius);
    }
    // The picture's width in metres is taken at the distance of the shadow area's centre, from the
    // left edge of the viewport to the right at mid-height, since with perspective it grows with
    // distance.
    const float distance = glm::distance(camera.GetNode().Position(), camera.shadowArea->center);
    const float pictureMetres =
        glm::distance(camera.ViewportToWorld({0, 0.5f, distance}), camera.ViewportToWorld({1, 0.5f, distance}));
    // The map spans the area's diameter. With a radius of 3 m and 2048 texels, for instance, a
    // texel is about 3 mm, which would be finer than a picture 8 m wide over 1080 pixels, at about
    // 7 mm each.
    const float texelMetres = 2 * camera.shadowArea->radius / static_cast<float>(camera.shadowResolution);
    EXPECT_LT(texelMetres, pictureMetres / camera.PixelSize().x);

    // As drawn, with only the car's shadow on the floor to be seen: its edges are far steeper than they are when the
    // map covers all that the camera sees.
    for (const Ref<MeshRenderer>& part : view->car->GetNode().GetAllInChildren<MeshRenderer>(Search::All)) {
        if (part->castShadows == CastShadows::On) {
            part->castShadows = CastShadows::Only;
        } else {
            part->SetEnabled(false);
        }
    }
    camera.RenderNow();
    const double fitted = Steepness(view->Target()->Pixels());
    // Without an area the map goes back to covering the camera's whole view. Nothing else changes
    // between the two drawings, so the difference in steepness comes from the map alone.
    camera.shadowArea.reset();
    camera.RenderNow();
    EXPECT_GT(fitted, 1.5 * Steepness(view->Target()->Pixels()));
}

TEST_F(Preview, ANewerRequestSupersedesAnOlderOneBeforeItLoads) {
    view->Assign("TRUE86");
    // Three frames leave the first request unfinished when the second arrives.
    RunFrames(3);
    view->Assign("ACE");
    RunSeconds(1.5f);

    EXPECT_EQ(view->GetSpawnedCar(), "ACE");
    // Cars looks through the whole scene, so a TRUE86 that loaded late or was left off the
    // turntable would be counted too.
    ASSERT_EQ(Cars().size(), 1);
    EXPECT_EQ(Cars().front(), view->car);
    EXPECT_EQ(view->car->Config->EType, MetaGame::ECard::ACE);
    EXPECT_TRUE(view->car->GetNode().IsWithin(*view->RotationParent));
    EXPECT_FALSE(view->IsSpawning());
}

TEST_F(Preview, TheCarOnTheTurntableIsShownAgainWithoutLoading) {
    view->Assign("ACE");
    RunSeconds(1.5f);
    const Ref<Car> shown = view->car;
    ASSERT_TRUE(shown);

    view->Assign("ACE");
    RunFrames(2);
    // Asking for the same model hides the car for a moment and then shows the same object again.
    // Comparing with the kept reference tells this from a fresh load, which the model's name could
    // not.
    EXPECT_FALSE(shown->GetNode().IsActive());
    RunSeconds(1);
    EXPECT_EQ(view->car, shown);
    EXPECT_TRUE(shown->GetNode().IsActive());
    EXPECT_EQ(Cars().size(), 1);
}

TEST_F(Preview, CleaningDuringALoadLeavesNoCarAndSwitchesTheCameraOff) {
    view->Assign("ACE");
    RunFrames(1);
    view->Clean();
    RunSeconds(1.5f);

    EXPECT_TRUE(Cars().empty());
    EXPECT_TRUE(view->GetSpawnedCar().empty());
    EXPECT_FALSE(view->IsRendering());
    EXPECT_FALSE(view->cam->IsEnabled());
}

TEST_F(Preview, APinchIsHeldWithinItsLimitsAndTheCameraKeepsOffTheCar) {
    view->Assign("ACE");
    view->SetRendering(true);
    RunSeconds(1.5f);
    const Vec2 middle = Vec2(Screen::Size()) / 2.f;
    // Turning ZoomPanning off for a frame ends what the last pinch left, so each pinch starts
    // anew. The fingers then rest for two frames at the first gap, so that the view has a starting
    // gap to compare with when they move.
    const auto pinch = [&](float fromGap, float toGap) {
        view->ZoomPanning = false;
        RunFrames(1);
        view->ZoomPanning = true;
        Input::PressFinger(middle - Vec2(fromGap / 2, 0), 0);
        Input::PressFinger(middle + Vec2(fromGap / 2, 0), 1);
        RunFrames(2);
        Input::MoveFinger(middle - Vec2(toGap / 2, 0), 0);
        Input::MoveFinger(middle + Vec2(toGap / 2, 0), 1);
        RunFrames(2);
    };

    // Spread by the whole screen: far past the nearest zoom, yet the camera stays outside the car.
    pinch(80, 1080);
    // Spreading the fingers lowers the zoom value, so kMinZoom is the nearest view. The value is
    // only bounded here, not expected to equal the limit, because keeping off the car may stop it
    // earlier.
    EXPECT_GE(view->zoom, CarView3D::kMinZoom);
    EXPECT_GT(glm::distance(view->cam->GetNode().Position(), view->car->CarBody->Position()), 1.5f);
    Input::LiftFinger(1);
    Input::LiftFinger(0);
    RunFrames(2);

    pinch(1080, 80);
    // Closing from 1080 to 80 pixels is a factor of 13.5, enough to run into the far limit, where
    // the value has to stop exactly.
    EXPECT_FLOAT_EQ(view->zoom, CarView3D::kMaxZoom);
    Input::LiftFinger(1);
    Input::LiftFinger(0);
    RunFrames(2);
}

TEST_F(Preview, ADragTurnsTheCarWhichCoastsToRest) {
    view->Assign("ACE");
    view->SetRendering(true);
    RunSeconds(1.5f);
    const Quat before = view->RotationParent->Rotation();

    for (int i = 0; i < 10; ++i) {
        view->Rotate(10, 0);
        RunFrames(1);
    }
    const Quat afterDrag = view->RotationParent->Rotation();
    EXPECT_GT(Angle(before, afterDrag), 5);

    // The car must still turn by more than a degree after the last drag, and be at rest within
    // these eight seconds; the second that follows shows that it no longer moves.
    RunSeconds(8);
    const Quat settled = view->RotationParent->Rotation();
    EXPECT_GT(Angle(afterDrag, settled), 1);
    RunSeconds(1);
    EXPECT_LT(Angle(settled, view->RotationParent->Rotation()), 0.01f);
    EXPECT_FALSE(view->cam->IsEnabled()) << "a still picture is not drawn again";
}

TEST_F(Preview, WithACallersTextureTheCarStaysPutButThePitchFollowsWithinItsRange) {
    const Ref<RenderTexture> own = Assets::Create<RenderTexture>(64, 40);
    view->ReplacementTexture = own;
    view->Assign("ACE");
    RunSeconds(1.5f);
    EXPECT_EQ(view->Target(), own);
    EXPECT_EQ(view->cam->target, own);
    view->SetRendering(true);

    // Thirty drags of -200 push far past the lower end of the pitch, so it is the limit of -90
    // degrees that is read below. AngleDelta is used because the Euler angle may come back as 270.
    for (int i = 0; i < 30; ++i) {
        view->Rotate(20, -200);
        RunFrames(1);
    }
    const Quat afterDrag = view->RotationParent->Rotation();
    EXPECT_NEAR(AngleDelta(0, view->camParent->LocalEuler().x), -90, 0.01f);
    RunSeconds(2);
    EXPECT_LT(Angle(afterDrag, view->RotationParent->Rotation()), 0.01f) << "it does not coast";

    // The other end lies 100 degrees away, at 10, so twice as many frames are given to reach it.
    for (int i = 0; i < 60; ++i) {
        view->Rotate(0, 200);
        RunFrames(1);
    }
    EXPECT_NEAR(AngleDelta(0, view->camParent->LocalEuler().x), 10, 0.01f);

    // Hiding gives up the caller's texture, and the camera and the view agree on another target
    // again.
    view->Hide();
    EXPECT_EQ(view->Target(), view->cam->target);
    EXPECT_NE(view->Target(), own);
}

TEST_F(Preview, AViewAnimationEndsAtOnceWhenItIsThereOrWhenAFingerLands) {
    view->Assign("ACE");
    view->SetRendering(true);
    RunSeconds(1.5f);

    const float yaw = view->RotationParent->LocalEuler().y;
    // Three degrees away counts as being there, so no animation starts.
    view->AnimateView(yaw + 3, 0, 0, true, 0.5f);
    EXPECT_FALSE(view->IsAnimating);

    // A quarter turn is far enough to animate. The finger does not freeze it halfway: the view
    // jumps to its end, so the yaw is within half a degree of the goal and the zoom is the 1 asked
    // for.
    view->AnimateView(yaw + 90, 0, 1, false, 0.5f);
    RunFrames(2);
    EXPECT_TRUE(view->IsAnimating);
    Input::PressFinger(Vec2(Screen::Size()) / 2.f);
    RunFrames(2);
    Input::LiftFinger();
    EXPECT_FALSE(view->IsAnimating);
    EXPECT_NEAR(AngleDelta(yaw + 90, view->RotationParent->LocalEuler().y), 0, 0.5f);
    EXPECT_FLOAT_EQ(view->zoom, 1);
    RunFrames(2);
}

// The reflection thins out with its depth below the floor, to nothing rather than to black, so that its deepest
// parts, a roof or a wing, leave no edge where they end. A strip of paint 100 m deep is seen side on, floor at its top.
TEST_F(Preview, TheReflectionThinsOutToNothingWithItsDepthBelowTheFloor) {
    const Window window{{.kind = Window::Kind::Offscreen}};
    // An orthographic size of 50 is half the height, so the camera sees y from 0 to 100, just the
    // strip. At 4 by 20 pixels the picture is 20 m wide, from x 40 to 60, well inside the strip.
    const Ref<Camera> camera =
        Spawn(
            "{position: [50, 50, -50], Camera: {layers: All, orthographic: true, orthographicSize: 50, clear: Color, "
            "background: '#00000000'}}")
            ->Get<Camera>();
    // The camera is switched off so that it draws only when RenderNow asks.
    camera->SetEnabled(false);
    camera->target = Assets::Create<RenderTexture>(4, 20);
    Spawn(
        "{position: [50, 50, 0], scale: [100, 100, 1], MeshRenderer: {mesh: quad, materials: [{shader: "
        "Custom/FastLightingShaderCarPaint, keywords: [MIRRORED], vectors: {_Floor: [100, 100, 0, 0]}}]}}");
    camera->RenderNow();

    struct Case {
        int rowFromTop;  ///< each row is 5 m, so its middle lies 2.5 m further down than its top
        float coverage;
    };
    const Picture picture = camera->target->Pixels();
    // The rows lie 2.5 m, 47.5 m and 97.5 m below the floor: almost solid, about half covered, and
    // gone.
    for (const auto [row, coverage] : {Case{0, 0.98f}, Case{9, 0.54f}, Case{19, 0.0f}}) {
        const ColorBytes seen = picture.At(2, row);
        EXPECT_NEAR(seen.a / 255.f, coverage, 0.02f) << row;
        // The colour is premultiplied, so no channel may exceed the alpha, apart from one step of
        // rounding. Paint that kept its colour while its coverage fell would fail here.
        EXPECT_LE(std::max({seen.r, seen.g, seen.b}), seen.a + 1) << row;
    }
}

TEST_F(Preview, ACaptureIsALargePictureHandedToThePhone) {
    view->Assign("ACE");
    RunSeconds(1.5f);

    view->CaptureMode();
    RunSeconds(1.5f);
    EXPECT_EQ(view->GetSpawnedCar(), "ACE");
    // No frame runs between this second call and the check, so the picture has to be on disk by
    // the time the call returns.
    view->CaptureMode();

    ASSERT_TRUE(std::filesystem::exists(CarView3D::GetCapturePath()));
    EXPECT_EQ(Picture::SizeOfPng(CarView3D::GetCapturePath()), Vec2(4096, 2536));
}

}  // namespace vt

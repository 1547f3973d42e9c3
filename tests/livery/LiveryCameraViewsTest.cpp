#include <gmock/gmock.h>

#include "car/Car.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "garage/preview/CarView3D.h"
#include "livery/editor/PopupLiveryEditor.h"
#include "livery/gallery/PopupScreenshot.h"
#include "platform/core/math/Rotation.h"
#include "platform/device/Device.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/scene/Node.h"
#include "platform/ui/Rect.h"
#include "platform/ui/graphics/RawImage.h"
#include "shop/SkinData.h"
#include "tests/support/LobbyTest.h"

namespace vt {
namespace {

/// The view buttons of the photo view and the studio, over the lobby's one car preview.
class CameraViews : public LobbyTest {
protected:
    CameraViews() {
        EnterLobby();
        preview = Singleton<CarView3D>::Instance();
        photo = Singleton<PopupScreenshot>::Instance();
    }

    /// Puts the camera at rest on a view, and the pivot back on the car unless it is panned.
    void RestOn(float yaw, float pitch, bool panned = false) {
        preview->RotationParent->SetLocalEuler({0, yaw, 0});
        preview->camParent->SetLocalEuler({pitch, 0, 0});
        preview->offset = panned ? Vec3(0.5f, 0, 0) : Vec3();
    }

    void ExpectToRestOn(float yaw, float pitch, float zoom) {
        RunSeconds(1);
        EXPECT_NEAR(AngleDelta(yaw, preview->RotationParent->LocalEuler().y), 0, 0.5f);
        EXPECT_NEAR(AngleDelta(pitch, preview->camParent->LocalEuler().x), 0, 0.5f);
        EXPECT_NEAR(preview->zoom, zoom, 0.01f);
    }

    void OpenPhoto() {
        photo->Assign(Game::settings().Skins().front());
        photo->popup.Show();
        RunSeconds(1);
    }

    float Yaw() const { return preview->RotationParent->LocalEuler().y; }
    float Pitch() const { return preview->camParent->LocalEuler().x; }

    Ref<CarView3D> preview;
    Ref<PopupScreenshot> photo;
};

}  // namespace

TEST(PhotoViews, TheNearestViewIsTheOneTheCameraLooksAlong) {
    struct Case {
        float yaw;
        float pitch;
        float expectedYaw;
    };
    for (const auto [yaw, pitch, expectedYaw] :
         {Case{0, 350, 0}, Case{85, 0, 90}, Case{280, 340, 270}, Case{175, 320, 180}, Case{50, 350, 45}}) {
        EXPECT_EQ(PopupScreenshot::ClosestView(yaw, pitch).yaw, expectedYaw) << yaw << " " << pitch;
    }
}

TEST_F(CameraViews, ThePhotoLiesOnItsSideOverTheWholeAreaAtTheScreensResolution) {
    ASSERT_TRUE(preview && photo);
    OpenPhoto();

    const Rect& area = *photo->SourceRect;
    const Rect& picture = photo->Image3D->GetRect();
    EXPECT_NEAR(picture.Width(), area.Height(), 0.01f);
    EXPECT_NEAR(picture.Height(), area.Width(), 0.01f);
    // Turned a quarter clockwise: the picture's top left corner is the area's top right one.
    const auto pictureCorners = picture.WorldCorners();
    const auto areaCorners = area.WorldCorners();
    for (const auto [corner, expected] : {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 0}}) {
        EXPECT_LT(glm::distance(pictureCorners[corner], areaCorners[expected]), 0.5f) << corner;
    }

    const Ref<RenderTexture> drawn = preview->ReplacementTexture;
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(preview->Flipped);
    EXPECT_EQ(preview->cam->target, drawn);
    EXPECT_EQ(photo->Image3D->GetTexture(), drawn);
    EXPECT_EQ(drawn->Width(), Screen::Height());
    EXPECT_NEAR(drawn->Height(), Screen::Width(), 1);

    // Closing lets the picture go, and the preview draws upright into its own texture again.
    photo->OnClose();
    RunFrames();
    EXPECT_FALSE(drawn);
    EXPECT_NE(preview->cam->target, drawn);
    EXPECT_FALSE(preview->Flipped);
}

// The photo is drawn with as many samples a pixel as the quality gives the preview's pictures.
TEST_F(CameraViews, ThePhotoTakesTheQualitysSamplesUnlessTheDeviceCannotAffordThem) {
    ASSERT_TRUE(preview && photo);
    struct Case {
        std::string model;
        int memoryMegabytes;
        int qualitySamples;
        int samples;
    };
    const Device device = Device::Current();
    const int quality = Graphics::GetQuality().antiAliasing;
    for (const auto& [model, memory, qualitySamples, samples] :
         {Case{"Phone", 4096, 0, 1}, Case{"Phone", 4096, 1, 1}, Case{"Phone", 4096, 2, 2}, Case{"Phone", 4096, 4, 4},
          Case{"Phone", 1024, 4, 1}, Case{"iPad8,1", 4096, 4, 1}}) {
        Device::Current().model = model;
        Device::Current().memoryMegabytes = memory;
        Graphics::GetQuality().antiAliasing = qualitySamples;
        OpenPhoto();
        ASSERT_TRUE(preview->ReplacementTexture);
        EXPECT_EQ(preview->ReplacementTexture->antiAliasing, samples)
            << model << " " << memory << " " << qualitySamples;
        photo->OnClose();
        RunFrames();
    }
    Device::Current() = device;
    Graphics::GetQuality().antiAliasing = quality;
}

TEST_F(CameraViews, InThePhotoADragDownTheScreenTurnsTheCarAndOneAcrossItTiltsTheCamera) {
    ASSERT_TRUE(preview && photo);
    OpenPhoto();
    const Vec2 middle = Screen::Size() / 2.f;

    // Down the upright screen is to the right across the photo, which turns the car as a drag to the right does in
    // the garage.
    float yaw = Yaw();
    float pitch = Pitch();
    hand.Drag(middle, {0, -300});
    EXPECT_LT(AngleDelta(yaw, Yaw()), -5);
    EXPECT_NEAR(AngleDelta(pitch, Pitch()), 0, 0.01f);

    // Across the upright screen is along the photo's height: a drag to the left is one down the photo.
    RunSeconds(1);
    yaw = Yaw();
    pitch = Pitch();
    hand.Drag(middle, {-300, 0});
    EXPECT_LT(AngleDelta(pitch, Pitch()), -5);
    EXPECT_NEAR(AngleDelta(yaw, Yaw()), 0, 0.5f);
}

TEST_F(CameraViews, ThePhotoViewStepsThroughItsViewsOnceTheCameraRestsOnOne) {
    ASSERT_TRUE(preview && photo);

    // On the last view, the button goes round to the first.
    RestOn(0, 350);
    photo->FocusCameraOn();
    ExpectToRestOn(90, 350, -1);
    photo->FocusCameraOn();
    ExpectToRestOn(270, 350, -1);

    // Anywhere else, and after the player has panned whatever the view, it goes to the last.
    RestOn(100, 30);
    photo->FocusCameraOn();
    ExpectToRestOn(0, 350, 0);
    RestOn(90, 350, true);
    photo->FocusCameraOn();
    ExpectToRestOn(0, 350, 0);
}

TEST_F(CameraViews, ThePhotosCarKeepsClearOfThePlateAndTheHeadingInEveryView) {
    ASSERT_TRUE(preview && photo);
    OpenPhoto();
    ASSERT_TRUE(preview->car);
    const float margin = preview->ClearMargin;
    ASSERT_GT(margin, 0);

    // Along the photo's height, where the plate lies at one end and the heading at the other. The views that look
    // along or across the car, where the car's box and its world box are one.
    for (const int view : {0, 1, 2, 4}) {
        const PopupScreenshot::View& seen = PopupScreenshot::Views()[view];
        preview->AnimateView(seen.yaw, PopupLiveryEditor::SignedDegrees(seen.pitch), seen.zoom, false, 0.5f);
        RunSeconds(1);
        for (const Ref<MeshRenderer>& renderer : preview->car->GetNode().GetAllInChildren<MeshRenderer>()) {
            // Its faint mirror image in the floor may pass under them.
            if (renderer->GetNode().Path().find("/Reflection/") != std::string::npos) {
                continue;
            }
            const Bounds box = renderer->WorldBounds();
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 side((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
                const float across = preview->cam->WorldToViewport(box.center + side * box.halfSize).y;
                EXPECT_GE(across, margin - 0.01f) << "view " << view << ", " << renderer->GetNode().Path();
                EXPECT_LE(across, 1 - margin + 0.01f) << "view " << view << ", " << renderer->GetNode().Path();
            }
        }
    }
}

TEST_F(CameraViews, EachStudioViewLooksAtThePartOfTheCarWhereItsStickersGo) {
    ASSERT_TRUE(preview);
    preview->Assign(Game::settings().Skins().front()->SkinName);
    RunSeconds(1);
    ASSERT_TRUE(preview->car);

    // The livery lies on the car as it does on the map: the roof in the middle, the nose towards the top of the map
    // and the car's right side towards its left. Each view looks at its part of the map, level or from above.
    const Node& car = preview->car->GetNode();
    const Node& camera = preview->cam->GetNode();
    struct Case {
        int entry;
        Vec3 toward;  ///< the side of the car that the camera stands on, in the car's own axes
    };
    for (const auto& [entry, toward] :
         {Case{0, kUp}, Case{1, kRight}, Case{2, -kRight}, Case{3, -kForward}, Case{4, kForward}}) {
        const PopupLiveryEditor::View& view = PopupLiveryEditor::Views()[entry];
        preview->AnimateView(view.yaw, PopupLiveryEditor::SignedDegrees(view.pitch), view.zoom, false, 0.5f);
        RunSeconds(1);
        const Vec3 fromCar = glm::inverse(car.Rotation()) * (camera.Position() - car.Position());
        const Vec3 level = fromCar * Vec3(1, 0, 1);
        if (entry == 0) {
            EXPECT_GT(glm::normalize(fromCar).y, 0.8f);
            EXPECT_LT(glm::normalize(camera.Forward()).y, -0.8f);
        } else {
            EXPECT_GT(glm::dot(glm::normalize(level), toward), 0.95f) << "entry " << entry;
            EXPECT_GT(fromCar.y, 0) << "entry " << entry;
        }
    }
}

TEST_F(CameraViews, AfterAPanTheStudiosViewButtonLooksAtTheActiveLayerInsteadOfStepping) {
    const auto editor = Singleton<PopupLiveryEditor>::Instance();
    ASSERT_TRUE(preview && editor);

    // With no layer to look at, the studio's nearest view is the one from above.
    RestOn(0, 270);
    editor->FocusCameraOn(true);
    ExpectToRestOn(270, 350, 3);
    RestOn(0, 270, true);
    editor->FocusCameraOn(true);
    ExpectToRestOn(0, 270, 1.2f);
}

}  // namespace vt

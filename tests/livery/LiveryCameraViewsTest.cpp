#include <gmock/gmock.h>

#include "garage/preview/CarView3D.h"
#include "livery/editor/PopupLiveryEditor.h"
#include "livery/gallery/PopupScreenshot.h"
#include "platform/core/math/Rotation.h"
#include "platform/scene/Node.h"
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

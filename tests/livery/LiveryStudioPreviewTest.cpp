#include <cmath>
#include <functional>

#include <gmock/gmock.h>

#include "car/Car.h"
#include "framework/popups/PopupSystem.h"
#include "garage/preview/CarView3D.h"
#include "livery/LiveryInstance.h"
#include "livery/LiveryRenderer.h"
#include "livery/LiverySetup.h"
#include "livery/editor/PopupLiveryEditor.h"
#include "livery/editor/TransformControls.h"
#include "platform/core/math/Rotation.h"
#include "platform/render/Graphics.h"
#include "platform/render/Picture.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/render/material/Material.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/ui/Rect.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/pointer/Handlers.h"
#include "tests/support/StudioTest.h"

namespace vt {
namespace {

/// The studio open on a livery, its car at rest, drawing into a texture that the test reads.
class StudioPreview : public StudioTest {
protected:
    StudioPreview() { RunSeconds(2); }

    Picture Shown() const { return preview->Target()->Pixels(); }

    /// Drags a handle of the studio by some pixels, as one drag of a finger.
    static void DragHandle(TransformControls::Type type, Vec2 delta) {
        for (const Ref<TransformControls>& control : Studio().Controls) {
            if (control->ControlType == type) {
                control->OnBeginDrag({});
                control->OnDrag({.delta = delta});
                control->OnEndDrag({});
                return;
            }
        }
        FAIL() << "the studio has no handle of type " << static_cast<int>(type);
    }

    static void SelectSpecial(LiverySpecialID id) {
        for (const std::shared_ptr<LiveryInstance>& layer : Studio().AssignedTo()->layers) {
            if (layer->ID == static_cast<uint16_t>(id)) {
                return Studio().SelectLayer(layer, false);
            }
        }
        FAIL() << "the livery has no special colour " << static_cast<int>(id);
    }

    Window window{{.kind = Window::Kind::Offscreen}};
    Ref<CarView3D> preview = Singleton<CarView3D>::Instance();
};

/// The studio open on a livery, its car loaded, on a screen that keeps its size.
class StudioCamera : public StudioTest {
protected:
    StudioCamera() { RunSeconds(2); }

    Ref<CarView3D> preview = Singleton<CarView3D>::Instance();
};

}  // namespace

TEST(StudioCameraTexture, IsAsWideAsTheScreenInTheImagesProportions) {
    struct Case {
        Vec2 image;
        int screenWidth;
        std::array<int, 2> size;
    };
    for (const auto& [image, screenWidth, size] :
         {Case{{750, 320}, 1080, {1080, 460}}, Case{{750, 320}, 540, {540, 230}},
          Case{{702, 333}, 1125, {1125, 533}}}) {
        EXPECT_EQ(PopupLiveryEditor::CameraTextureSize(image, screenWidth), size) << screenWidth;
    }
}

// The car is drawn in the studio's own texture, in the shape of its image, so that it is not squeezed; and with it the
// preview stands back as it does for a livery, lights the car on the livery's floor, and tilts with a vertical drag.
TEST_F(StudioCamera, TheCarIsDrawnInTheStudiosOwnTextureOnTheLiverysFloor) {
    ASSERT_TRUE(preview && preview->car);
    const Ref<RenderTexture> drawn = preview->ReplacementTexture;
    EXPECT_TRUE(drawn) << "the preview draws into its own texture";
    EXPECT_EQ(preview->cam->target, drawn);
    EXPECT_EQ(Studio().Image3D->GetTexture(), drawn);
    if (drawn) {
        const Vec2 image = Studio().Image3D->GetRect().Size();
        EXPECT_EQ(drawn->Width(), Screen::Width());
        EXPECT_EQ(drawn->Height(),
                  static_cast<int>(std::floor(image.y * static_cast<float>(drawn->Width()) / image.x)));
        EXPECT_EQ(drawn->filter, Texture::Filter::Smooth);
        EXPECT_GT(Graphics::GetQuality().antiAliasing, 1);
        EXPECT_EQ(drawn->antiAliasing, Graphics::GetQuality().antiAliasing);
    }

    EXPECT_EQ(preview->GroundFront->materials, std::vector{preview->LiveryGroundFrontMaterial});
    for (const Ref<Node>& probe : preview->Probes) {
        EXPECT_FALSE(probe->IsActive()) << probe->Path();
    }
    ASSERT_TRUE(preview->LiveryProbe);
    EXPECT_TRUE(preview->LiveryProbe->IsActive());

    preview->zoom = 0;
    preview->ResetView();
    EXPECT_FLOAT_EQ(preview->zoom, 2);

    // A drag down the image brings the camera up over the car.
    const float pitch = preview->camParent->LocalEuler().x;
    hand.Drag(Studio().Image3D->GetRect().ScreenBox().Center(), {0, -300});
    EXPECT_LT(AngleDelta(pitch, preview->camParent->LocalEuler().x), -5);

    // Reopened, the studio hands the same texture over again.
    Studio().popup.popupSystem->HideAllPopups();
    RunFrames();
    EXPECT_NE(preview->cam->target, drawn);
    ShowPopup<PopupLiveryEditor>(Studio().AssignedTo());
    RunSeconds(2);
    EXPECT_EQ(preview->ReplacementTexture, drawn);
    EXPECT_EQ(Studio().Image3D->GetTexture(), drawn);
}

// A studio closed before its car has loaded leaves that car to the next screen that shows it, unpainted by the studio.
TEST_F(StudioCamera, AStudioClosedBeforeItsCarLoadsDoesNotPaintTheCarOfTheNextScreen) {
    const std::shared_ptr<LiverySetup> livery = Studio().AssignedTo();
    PopupSystem& popups = *Studio().popup.popupSystem;
    popups.HideAllPopups();
    ShowPopup<PopupLiveryEditor>(livery);
    RunFrames(3);
    ASSERT_NE(preview->GetSpawnedCar(), livery->skin) << "the car has loaded already";
    popups.HideAllPopups();

    // As the car's details show it.
    preview->Assign(livery->skin);
    RunSeconds(2);
    ASSERT_TRUE(preview->car);
    const Ref<RenderTexture> studioPaint = Singleton<LiveryRenderer>::Instance()->GetEditorLivery(livery, false);
    for (const Ref<MeshRenderer>& renderer : preview->car->GetNode().GetAllInChildren<MeshRenderer>(Search::All)) {
        for (size_t slot = 0; slot < renderer->materials.size(); ++slot) {
            const Ref<Material> material = renderer->MaterialAt(slot);
            if (material && material->textures.contains("_LiveryTex")) {
                EXPECT_NE(material->textures.at("_LiveryTex"), studioPaint) << renderer->GetNode().Path();
            }
        }
    }
}

// Nothing turns the car or moves the camera, so only the edit itself can bring the picture up to date.
TEST_F(StudioPreview, TheCarAtRestShowsEachEditWithinTwoFrames) {
    ASSERT_TRUE(preview && preview->car);
    using enum TransformControls::Type;
    struct Edit {
        const char* name;
        std::function<void()> make;
    };
    const Edit edits[] = {
        {"add a sticker", [] { Studio().AddLayer(); }},
        {"colour it", [] { DragHandle(COLORHS, {60, -30}); }},
        {"keep the colour and darken it",
         [] {
             Studio().PushColorHistory();
             DragHandle(COLORV, {0, -300});
         }},
        {"paint it the kept colour", [] { Studio().UseColorHistory(0); }},
        {"move it", [] { DragHandle(POSITION, {200, 100}); }},
        {"size it", [] { DragHandle(SCALEMAIN, {0, 200}); }},
        {"turn it", [] { DragHandle(ROTATION, {0, 300}); }},
        {"mirror it", [] { Studio().SwitchMirror(); }},
        {"flip it", [] { Studio().SwitchFlip(); }},
        {"duplicate it and move the copy",
         [] {
             Studio().DuplicateLayer();
             DragHandle(POSITION, {-150, 0});
         }},
        {"colour the copy", [] { DragHandle(COLORHS, {-60, 60}); }},
        {"lay the copy under the other", [] { Studio().LayerDown(); }},
        {"hide it", [] { Studio().HideLayer(); }},
        {"undo the hiding", [] { Studio().Undo(); }},
        {"delete it", [] { Studio().DeleteLayer(); }},
        {"paint the body",
         [] {
             SelectSpecial(LiverySpecialID::MAINCOLOR);
             DragHandle(COLORHS, {80, 80});
         }},
        {"light the ground", [] { SelectSpecial(LiverySpecialID::GROUNDLIGHTCOLOR); }},
    };
    for (const Edit& edit : edits) {
        const Picture before = Shown();
        const float yaw = preview->RotationParent->LocalEuler().y;
        edit.make();
        RunFrames(2);
        EXPECT_NE(Shown(), before) << edit.name;
        EXPECT_FLOAT_EQ(preview->RotationParent->LocalEuler().y, yaw) << edit.name;
        RunSeconds(0.5f);
    }
}

// The car's ground lights show the colour that their layer holds once a drag ends, however short the drag was: a
// flick of the wheel is one step.
TEST_F(StudioPreview, TheGroundLightsShowTheColourThatAFlickOfTheWheelLeaves) {
    ASSERT_TRUE(preview && preview->car);
    using enum TransformControls::Type;
    SelectSpecial(LiverySpecialID::GROUNDLIGHTCOLOR);
    RunFrames();
    DragHandle(COLORHS, {-80, 40});
    const Color light = Studio().Editing().Active()->c;
    ASSERT_FALSE(preview->car->GroundLights.empty());
    for (const Ref<MeshRenderer>& lamp : preview->car->GroundLights) {
        EXPECT_TRUE(lamp->GetNode().IsActive());
        EXPECT_EQ(lamp->MaterialAt()->colors.at("_Tint"), light);
    }
}

// A picture that nothing changes is not drawn again: the preview's camera is off, and its texture is left alone.
// Without a window on screen a camera that is left on does not count its frames in the texture, so the camera itself
// is what shows that the car rests again after an edit.
TEST_F(StudioPreview, ACarAtRestThatNothingChangesIsNotDrawnAgain) {
    ASSERT_TRUE(preview && preview->car);
    const uint64_t drawn = preview->Target()->Version();
    RunSeconds(1);
    EXPECT_EQ(preview->Target()->Version(), drawn);
    EXPECT_FALSE(preview->cam->IsEnabled());

    Studio().AddLayer();
    RunFrames(2);
    EXPECT_GT(preview->Target()->Version(), drawn);
    RunSeconds(0.5f);
    const uint64_t redrawn = preview->Target()->Version();
    RunSeconds(1);
    EXPECT_EQ(preview->Target()->Version(), redrawn);
    EXPECT_FALSE(preview->cam->IsEnabled()) << "the camera is left on after the edit";
}

}  // namespace vt

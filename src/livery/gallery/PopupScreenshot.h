#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "lobby/IPlateHolder.h"
#include "platform/ui/pointer/Handlers.h"

namespace vt {

struct Card;
class RawImage;
class Rect;
class RenderTexture;
struct LiverySetup;
struct SkinData;

/// The photo of a skin or a livery on the 3D car, with the plate of its owner or author. A shared livery can be
/// downloaded from here into the player's own slots, and put on the car.
///
/// The photo is landscape: its frame is turned a quarter clockwise to fill the upright screen, with the plate and the
/// buttons on it, for a player who turns the phone. The preview draws into a texture of the frame's own proportions.
class PopupScreenshot final : public MPBehaviourOf<std::shared_ptr<SkinData>>, public IPlateHolder {
public:
    Singleton<PopupScreenshot> singleton;
    PopupCapability<PopupScreenshot> popup;
    Ref<Rect> SourceRect;  ///< the area that the photo fills
    Ref<Rect> TargetRect;  ///< the photo's frame, turned, which takes the area's size with its sides exchanged
    Ref<RawImage> Image3D;
    OptionalRef<Node> LoadingIndicator;
    Ref<Node> PlateParent;
    Ref<Node> DownloadLivery;

    // Where closing leads; the opener sets them before Assign.
    std::shared_ptr<Card> ReopenTo;
    bool ReopenToLiveries = false;

    /// A fixed camera view: the car's yaw and the camera's pitch in degrees, and the zoom.
    struct View {
        float yaw = 0;
        float pitch = 0;
        float zoom = 0;
    };

    static const std::vector<View>& Views();
    /// The view whose camera direction is nearest to that of this yaw and pitch; ties go to the earlier one.
    static View ClosestView(float yaw, float pitch);

    void Assign(std::shared_ptr<SkinData> conf) override;
    void Download();
    void OnClose();
    /// Brings the camera to the next fixed view once it rests on one, and otherwise to the last.
    void FocusCameraOn();
    /// Along the upright screen's height, the drag turns the car; across it, it tilts the camera.
    void OnDrag(const PointerEvent& event);
    void HoldChanged(bool held);

    void SetPlate(Ref<NamePlate> held, Ref<Node> target) override;
    Ref<NamePlate> GetPlate(Ref<Node> target) const override;

private:
    Routine SetUp(std::shared_ptr<SkinData> conf);
    void SpawnPlate(const SkinData& conf, const LiverySetup* livery);
    void MakePicture(Vec2 frameSize);
    /// The share of the photo's height, at its top and at its bottom, that the car keeps clear of.
    float PlateMargin() const;
    /// Hands the preview back its own texture, and lets the photo's go.
    void ReleasePicture();

    Ref<RenderTexture> rt;
    Ref<NamePlate> plate;
};

}  // namespace vt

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
struct LiverySetup;
struct SkinData;

/// The photo of a skin or a livery on the 3D car, with the plate of its owner or author. A shared livery can be
/// downloaded from here into the player's own slots, and put on the car.
class PopupScreenshot final : public MPBehaviourOf<std::shared_ptr<SkinData>>, public IPlateHolder {
public:
    Singleton<PopupScreenshot> singleton;
    PopupCapability<PopupScreenshot> popup;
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
    void OnDrag(const PointerEvent& event);
    void HoldChanged(bool held);

    void SetPlate(Ref<NamePlate> held, Ref<Node> target) override;
    Ref<NamePlate> GetPlate(Ref<Node> target) const override;

private:
    Routine SetUp(std::shared_ptr<SkinData> conf);
    void SpawnPlate(const SkinData& conf, const LiverySetup* livery);

    Ref<NamePlate> plate;
};

}  // namespace vt

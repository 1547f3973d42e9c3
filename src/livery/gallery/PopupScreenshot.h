#pragma once

#include <memory>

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

    void Assign(std::shared_ptr<SkinData> conf) override;
    void Download();
    void OnClose();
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

#pragma once

#include <functional>
#include <typeinfo>
#include <vector>

#include "framework/component/MPBehaviour.h"
#include "framework/component/Multiton.h"

namespace vt {

class Camera;
class Canvas;
class Image;
class PopupCapabilityBase;

/// The layer that a scene's popups stand on: it dims what is behind them, and closes them.
///
/// There is no stack. Closing always closes every popup, and a follow-up is opened after that has returned.
class PopupSystem : public MPBehaviour {
public:
    Ref<Canvas> canvas;
    Ref<Image> Overlay;
    Multiton<PopupSystem> multiton;

    bool PreventClosing = false;          ///< set by a popup during an animation that must not be cut short
    bool NoEscape = false;                ///< the back key does nothing until the next HideAllPopups
    bool SkipDisablingCarview3D = false;  ///< the next HideAllPopups leaves the car preview on
    Ref<Node> OpeningSource;              ///< the control that opened the last popup, or else the layer

    /// Whether a popup is showing on any layer.
    static bool ShowingPopup();
    /// Closes the popups of every layer.
    static void HideAll();
    /// For the next few frames only a popup of this class may open.
    static void ReserverPopup(const std::type_info& popup);

    void HideAllPopups();
    void ShowOverlay(bool coversFullScreen, bool isFullScreen);
    void ResetCamera();
    void CancelAnimatingOut();
    /// Bound to the popups' scroll areas, to keep the frame rate up while they move.
    void ScrollChanged(Vec2 position);

private:
    friend class PopupCapabilityBase;

    struct HideHandler {
        const PopupCapabilityBase* popup;
        std::function<void()> action;
    };

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    /// Uses the reservation up, unless it refuses the popup.
    static bool Admits(const std::type_info& popup);
    void RegisterHideHandler(const PopupCapabilityBase& popup, std::function<void()> action);

    void HideCanvases();
    void RunHideHandlers();
    void HideLayer();
    Routine WarmUp();
    Routine AnimateOut();

    std::vector<Ref<Canvas>> popups;
    Ref<Camera> DefaultCamera;
    std::vector<HideHandler> registeredHideHandlers;
    bool LastPopupFullScreen = false;
    Ref<Canvas> LastPopupCanvasOpen;
    RoutineHandle animationOut;
};

}  // namespace vt

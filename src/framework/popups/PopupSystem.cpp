/*
 * Runs a popup layer: it collects the canvases beneath it, closes them together, and fades or
 * masks what lies behind. Opening is driven by the popup's capability, which asks Admits,
 * registers a hide handler and cancels a running fade. HideAllPopups undoes this in a fixed order:
 * canvases, handlers, covered canvases, car preview and last the layer itself. The reservation is
 * shared by all layers and turns other popup classes away for a few frames.
 */
#include "framework/popups/PopupSystem.h"

#include "framework/popups/CoverableCanvas.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "garage/preview/CarView3D.h"
#include "lobby/TutorialHelper.h"
#include "lobby/widgets/MaskingOverlay.h"
#include "platform/input/Input.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Method.h"
#include "platform/scene/Time.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "rendering/DynamicTargetFPS.h"

namespace vt {
namespace {

// Reserved at frame 100, the layer refuses other classes up to and including frame 109.
constexpr int kReservationFrames = 10;

// Null means that nothing is reserved.
const std::type_info* reservedPopupType = nullptr;
int reservedPopupFrame = 0;
const bool restoresReservation = Engine::RestoreAtEnd(reservedPopupFrame);

}  // namespace

VT_CLASS(PopupSystem, MPBehaviour, canvas, Overlay, multiton);
VT_METHODS(PopupSystem, HideAllPopups, ScrollChanged);

void PopupSystem::OnWake() {
    MPBehaviour::OnWake();
    popups = GetNode().GetAllInChildren<Canvas>(Search::All);
    // The layer's own canvas must not count as a popup, or HideCanvases would switch it off at
    // once and cut the fade short.
    std::erase(popups, canvas);
    HideAllPopups();
    DefaultCamera = canvas->GetCamera();
}

void PopupSystem::OnStart() {
    StartRoutine(WarmUp());
}

Routine PopupSystem::WarmUp() {
    canvas->SetEnabled(true);
    co_await NextFrame();

    // A popup that the scene opens as it starts must not lose its layer.
    if (!LastPopupCanvasOpen || !LastPopupCanvasOpen->IsEnabled()) {
        canvas->SetEnabled(false);
    }
}

void PopupSystem::OnFrame() {
    // Showing a popup can only set NoEscape, and hiding clears it, so one popup that refuses the
    // key blocks it for those opened over it as well.
    if (Input::WasReleased(Key::Escape) && !NoEscape) {
        HideAllPopups();
    }
}

bool PopupSystem::ShowingPopup() {
    return std::ranges::any_of(Multiton<PopupSystem>::Instance(), [](const Ref<PopupSystem>& layer) {
        // The layer's canvas stays enabled while it fades out, so a closing popup still counts as
        // showing.
        return layer &&
               (layer->canvas->IsEnabled() || (layer->LastPopupCanvasOpen && layer->LastPopupCanvasOpen->IsEnabled()));
    });
}

void PopupSystem::HideAll() {
    Multiton<PopupSystem>::DoIfNotNull([](PopupSystem& layer) { layer.HideAllPopups(); });
}

void PopupSystem::ReserverPopup(const std::type_info& popup) {
    reservedPopupType = &popup;
    reservedPopupFrame = Time::Frame() + kReservationFrames;
}

bool PopupSystem::Admits(const std::type_info& popup) {
    if (reservedPopupType != nullptr && *reservedPopupType != popup && Time::Frame() < reservedPopupFrame) {
        return false;
    }
    // Whichever popup is admitted ends the reservation, so others may follow the reserved one in
    // the same frame.
    reservedPopupType = nullptr;
    return true;
}

void PopupSystem::RegisterHideHandler(const PopupCapabilityBase& popup, std::function<void()> action) {
    // Each popup has one handler at most. Showing it again before a hide replaces the action,
    // which then runs once.
    const auto registered = std::ranges::find(registeredHideHandlers, &popup, &HideHandler::popup);
    if (registered == registeredHideHandlers.end()) {
        registeredHideHandlers.push_back({&popup, std::move(action)});
    } else {
        registered->action = std::move(action);
    }
}

void PopupSystem::HideAllPopups() {
    if (PreventClosing) {
        return;
    }

    NoEscape = false;
    OpeningSource = {};
    HideCanvases();
    RunHideHandlers();
    Multiton<CoverableCanvas>::DoIfNotNull([](CoverableCanvas& covered) {
        if (!covered.IsVisible()) {
            covered.SetVisible(true);
        }
    });

    // The request to keep the preview holds for a single hide, so the flag is reset as it is read.
    if (!std::exchange(SkipDisablingCarview3D, false)) {
        Singleton<CarView3D>::DoIfNotNull([](CarView3D& preview) { preview.Hide(); });
    }

    HideLayer();
    TutorialHelper::Apply();
}

void PopupSystem::HideCanvases() {
    for (const Ref<Canvas>& popup : popups) {
        if (!popup || !popup->IsEnabled()) {
            continue;
        }

        popup->SetEnabled(false);
        if (const Ref<MPBehaviour> view = popup->GetNode().Get<MPBehaviour>()) {
            view->CleanAssignment();
        }
    }
}

void PopupSystem::RunHideHandlers() {
    // The list is moved out before the loop, so a handler that registers another or hides again
    // does not change what is being walked.
    for (const HideHandler& handler : std::exchange(registeredHideHandlers, {})) {
        Guard(handler.action);
    }
    // A popup that a handler opens loses its own handler, as it loses the layer.
    registeredHideHandlers.clear();
}

void PopupSystem::HideLayer() {
    if (LastPopupFullScreen) {
        canvas->SetEnabled(false);
        // A fade already under way is left to finish; starting it again would bring the dimming
        // back.
        Singleton<MaskingOverlay>::DoIfNotNull([](MaskingOverlay& mask) { mask.Hide(); });
    } else if (!animationOut.IsRunning()) {
        animationOut = StartRoutine(AnimateOut());
    }
}

Routine PopupSystem::AnimateOut() {
    const Curve fade = Game::settings().PopupOverlayFadeOut;
    const float start = Time::Now();

    for (float elapsed = 0; elapsed < fade.EndTime(); elapsed = Time::Now() - start) {
        // The curve is read at the elapsed share of its length: 0.05 seconds into a fade of 0.2
        // reads it at 0.25. A length of zero skips the loop, so nothing is divided by it.
        const float alpha = fade.Evaluate(elapsed / fade.EndTime());
        Overlay->SetColor(kWhite.WithAlpha(alpha));
        if (alpha <= 0) {
            break;
        }
        co_await NextFrame();
    }
    canvas->SetEnabled(false);
}

void PopupSystem::CancelAnimatingOut() {
    // Left running, the fade would end by disabling the canvas under the popup that has just
    // opened.
    animationOut.Stop();
}

void PopupSystem::ShowOverlay(bool coversFullScreen, bool isFullScreen) {
    Singleton<MaskingOverlay>::DoIfNotNull([&](MaskingOverlay& mask) {
        // The mask is only for a full-screen popup that leaves the canvases behind it drawn.
        if (isFullScreen && !coversFullScreen) {
            mask.ShowMask(true);
        } else {
            mask.Hide();
        }
    });
}

void PopupSystem::ResetCamera() {
    if (DefaultCamera) {
        canvas->SetCamera(DefaultCamera);
    }
}

void PopupSystem::ScrollChanged(Vec2 position) {
    if (canvas->IsEnabled()) {
        DynamicTargetFPS::BoostWhileScrolling(position);
    }
}

}  // namespace vt

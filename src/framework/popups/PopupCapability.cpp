#include "framework/popups/PopupCapability.h"

#include "framework/popups/CoverableCanvas.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "lobby/TutorialHelper.h"
#include "lobby/widgets/CanvasSafeAreas.h"
#include "platform/audio/Audio.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Time.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/pointer/Pointer.h"
#include "rendering/DynamicTargetFPS.h"

namespace vt {
namespace {

constexpr int kLastSibling = -1;

}  // namespace

VT_CLASS(PopupCapabilityBase, Capability, coversFullScreen, isFullScreen, noEscape, ReplacementCamera, canvas,
         popupSystem);

void PopupCapabilityBase::Wire(MPBehaviour& owner) {
    master = owner;
    if (!canvas) {
        canvas = owner.GetNode().Get<Canvas>();
    }
    if (!popupSystem) {
        popupSystem = owner.GetNode().GetInParents<PopupSystem>();
    }
}

void PopupCapabilityBase::Show() {
    if (!PopupSystem::Admits(popupClass)) {
        return;
    }

    OpenLayer();
    if (HideDelegate) {
        popupSystem->RegisterHideHandler(*this, HideDelegate);
    }
    if (coversFullScreen) {
        Multiton<CoverableCanvas>::DoIfNotNull([](CoverableCanvas& covered) { covered.SetVisible(false); });
    }
    TutorialHelper::Apply();

    Appear();
    // A copy, because the action may draw the popup, which sets the delegate anew.
    if (const auto onShow = ShowDelegate) {
        onShow();
    }

    popupSystem->ShowOverlay(coversFullScreen, isFullScreen);
    if (!safeAreas) {
        safeAreas = master->GetNode().GetAllInChildren<CanvasSafeAreas>(Search::All);
    }
    for (const Ref<CanvasSafeAreas>& area : *safeAreas) {
        if (area) {
            area->Apply();
        }
    }
    popupSystem->NoEscape |= noEscape;
}

void PopupCapabilityBase::OpenLayer() {
    if (ReplacementCamera) {
        popupSystem->canvas->SetCamera(ReplacementCamera);
    } else {
        popupSystem->ResetCamera();
    }

    popupSystem->OpeningSource = Pointer::Selected() ? Pointer::Selected() : popupSystem->canvas->GetNode();
    popupSystem->canvas->SetEnabled(true);
}

void PopupCapabilityBase::Appear() {
    ComeToFront();
    canvas->SetEnabled(true);
    Audio::Play("PopupOpen");
    if (isFullScreen) {
        popupSystem->Overlay->SetColor(kWhite);
    } else {
        appearing.Stop();
        appearing = popupSystem->StartRoutine(AppearAnimation());
    }

    popupSystem->LastPopupFullScreen = isFullScreen;
    popupSystem->LastPopupCanvasOpen = canvas;
    popupSystem->CancelAnimatingOut();
}

void PopupCapabilityBase::ComeToFront() const {
    // With no stack, the popup shown last is the one the player deals with: a message that a page opens over itself
    // comes over the page, wherever the two stand in the layer.
    Node& popupNode = canvas->GetNode();
    popupNode.SetSiblingIndex(kLastSibling);

    // The dimming goes just under it, over what it was opened from. A full-screen popup hides all that anyway.
    Node& dimming = popupSystem->Overlay->GetNode();
    if (!isFullScreen && dimming.Parent() == popupNode.Parent()) {
        dimming.SetSiblingIndex(popupNode.SiblingIndex() - 1);
    }
}

Routine PopupCapabilityBase::AppearAnimation() {
    const Curve rise = Game::settings().PopupVerticalAppear;
    const Curve fade = Game::settings().PopupOverlayFadeIn;
    const Ref<Rect> rect = canvas->GetRect();
    const Ref<Image> overlay = popupSystem->Overlay;
    // Over another popup the screen is dimmed already.
    const bool fades = overlay->GetColor().a < 1;
    const float start = Time::Now();

    for (float elapsed = 0; elapsed < std::max(rise.EndTime(), fade.EndTime()); elapsed = Time::Now() - start) {
        rect->SetAnchoredPosition({0, rise.Evaluate(elapsed / rise.EndTime())});
        if (fades) {
            overlay->SetColor(kWhite.WithAlpha(fade.Evaluate(elapsed / fade.EndTime())));
        }
        DynamicTargetFPS::SetFPSBoost();
        co_await NextFrame();
    }

    rect->SetAnchoredPosition({});
    overlay->SetColor(kWhite);
}

}  // namespace vt

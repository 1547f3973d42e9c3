/*
 * Binds a message request to the popup's labels and buttons, sizes its text area and reports the
 * outcome on closing. Assign draws everything and sets the hide delegate, so it has to run before
 * the popup is shown. A speed-up request also starts a routine that redraws the remaining time and
 * the price every second. On closing, OnClose starts another routine that waits a frame, drops the
 * request's actions and passes LastResult to its onClose.
 */
#include "framework/popups/PopupSimpleMessage.h"

#include <algorithm>
#include <cmath>

#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "game/amounts/UniAmountUIGroup.h"
#include "game/controller/Game.h"
#include "lobby/toolkit/TimeIconController.h"
#include "platform/core/math/Scalar.h"
#include "platform/scene/Method.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Layout.h"

namespace vt {
namespace {

constexpr double kSecondsPerGem = 6;

// Every started six seconds cost a gem, and the price never falls below 1: 61 seconds give 10.17,
// which is rounded up to 11.
int64_t SpeedUpPrice(double secondsLeft) {
    return std::max<int64_t>(1, TruncateToInt64(std::ceil(secondsLeft / kSecondsPerGem)));
}

// The frame's delay lets the layer finish closing, so that `onClose` can open another popup.
Routine FinishRequest(std::shared_ptr<SimpleMessage> request, bool confirmed) {
    co_await NextFrame();
    request->action = nullptr;
    request->actionSecondary = nullptr;
    // Emptying the member before the call means that a request reports its closing only once.
    if (const auto onClose = std::exchange(request->onClose, nullptr)) {
        onClose(confirmed);
    }
}

}  // namespace

VT_CLASS(PopupSimpleMessage, MPBehaviour, Title, Message, ScrollRect, MessageRect, MinHeight, MaxHeight, RewardGroup,
         OkButtonGroup, ButtonText, SpeedUpGroup, TimeLeftText, PriceText, TimeIcon, GemOrAdGroup, GemButtonObject,
         GemPriceText, singleton, popup);
VT_METHODS(PopupSimpleMessage, OnClick, OnGem, OnAd);

void PopupSimpleMessage::Assign(std::shared_ptr<SimpleMessage> request) {
    MPBehaviourOf::Assign(request);
    popup.HideDelegate = [this] { OnClose(); };
    // Closing without a confirming button must report false, whatever the previous request left
    // here.
    LastResult = false;

    SetText(Title, request->title);
    SetText(Message, request->message);
    Message->SetAlign(request->anchor);

    SetActiveIfNeeded(RewardGroup, !request->rewards.empty());
    RewardGroup->Assign(request->rewards);

    ShowButtons(*request);
    FitMessage();
}

void PopupSimpleMessage::ShowButtons(const SimpleMessage& request) {
    using enum SimpleMessage::Layout;
    OkButtonGroup->SetActive(request.type == Confirm);
    SpeedUpGroup->SetActive(request.type == SpeedUp);
    GemOrAdGroup->SetActive(request.type == GemsOrAdvert);

    SetText(ButtonText, request.button);
    SetText(GemPriceText, std::to_string(request.gemPrice));
    GemButtonObject->SetActive(request.gemPrice > 0);

    ticking = request.type == SpeedUp;
    if (ticking) {
        ShowWait(request);
    }
}

void PopupSimpleMessage::ShowWait(const SimpleMessage& request) {
    const double secondsLeft = LHelp::GetTimeLeft(request.lastTime, request.refreshTime);
    if (secondsLeft <= 0) {
        ticking = false;
        popup.popupSystem->HideAllPopups();
        return;
    }

    price = SpeedUpPrice(secondsLeft);
    SetText(PriceText, std::to_string(price));
    SetText(TimeLeftText, LHelp::FormatTimeLeft(request.lastTime, request.refreshTime));
    // Tick calls this method every second, so a routine that is already running is kept and not
    // doubled.
    if (!ticker.IsRunning()) {
        ticker = StartRoutine(Tick());
    }
}

void PopupSimpleMessage::FitMessage() {
    // The layout is rebuilt first so that the height is measured for the new text. A wanted height
    // of 620 is cut to a MaxHeight of 500 and scrolls; one of 90 is raised to a MinHeight of 150
    // and does not.
    Layout::RebuildNow(*MessageRect);
    const float wanted = Message->PreferredHeight();
    MessageRect->SetHeight(static_cast<float>(Clamp(CeilToInt(wanted), MinHeight, MaxHeight)));
    ScrollRect->vertical = wanted > static_cast<float>(MaxHeight);
}

Routine PopupSimpleMessage::Tick() {
    TimeIcon->StartCounting();
    do {
        co_await Seconds(1);
        // The popup may have lost its request during the wait.
        if (!AssignedTo()) {
            co_return;
        }
        if (ticking) {
            ShowWait(*AssignedTo());
        }
    } while (ticking);

    // Whatever waited for this time is due by now, and its views should show it.
    ticker = {};
    co_await Seconds(1);
    NotifyChange(Game::gamePlayer);
}

void PopupSimpleMessage::OnClick() {
    // The action may bind the popup to a follow-up, so the request is taken first.
    const std::shared_ptr<SimpleMessage> request = AssignedTo();
    // This is set before hiding, because OnClose runs inside HideAllPopups and hands the value on
    // from there.
    LastResult = true;
    popup.popupSystem->HideAllPopups();

    // The action is still there, since FinishRequest clears it only a frame later. The exchange
    // lets it run once.
    if (const auto action = std::exchange(request->action, nullptr)) {
        action();
    }
}

void PopupSimpleMessage::OnGem() {
    // The copy keeps the function alive if the action closes the popup or binds it to another
    // request.
    if (const auto action = AssignedTo()->action) {
        LastResult = true;
        action();
    }
}

void PopupSimpleMessage::OnAd() {
    // LastResult is not touched here, so an advert alone does not count as a confirmation.
    if (const auto action = AssignedTo()->actionSecondary) {
        action();
    }
}

void PopupSimpleMessage::OnClose() {
    ticking = false;
    StartRoutine(FinishRequest(AssignedTo(), LastResult));
}

void ShowMessage(SimpleMessage request) {
    ShowPopup<PopupSimpleMessage>(std::make_shared<SimpleMessage>(std::move(request)));
}

}  // namespace vt

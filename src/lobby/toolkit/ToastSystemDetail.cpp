/*
 * Opens, fills, places and closes the detail bubble of the toast layer. A show activates the
 * bubble, notes the time, fills in texts, buttons and countdown, and then places it. Filling has
 * to come before placing, because the card is measured with its new content. From then on OnFrame
 * asks each frame whether the time shown or the first touch closes it.
 */
#include "framework/popups/SimpleButtonItem.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/CountdownUI.h"
#include "framework/utilities/LHelp.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/Lists.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/HitTest.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Layout.h"

namespace vt {
namespace {

constexpr float kTargetHeightShare = 0.95f;
constexpr float kScreenMarginUnits = 16;

// The bubble closes by itself after this long, counted from the latest show.
constexpr float kLongestSeconds = 10;
/// The release that has opened the bubble must not close it.
constexpr float kShortestSeconds = 0.2f;

}  // namespace

void ToastSystem::ShowDetail(Ref<Node> target, std::string_view headerText, std::string_view text,
                             std::string buttonText, std::function<void()> buttonAction, DateTime expiration) {
    std::vector<SimpleButtonConfig> buttons;
    if (!buttonText.empty() && buttonAction) {
        buttons.push_back({std::move(buttonText), std::move(buttonAction)});
    }
    ShowDetail(target, headerText, text, buttons, expiration);
}

void ToastSystem::ShowDetail(Ref<Node> target, std::string_view headerText, std::string_view text,
                             const std::vector<SimpleButtonConfig>& buttons, DateTime expiration) {
    const Ref<Rect> rect = target ? target->Get<Rect>() : nullptr;
    // Without a Rect there is no screen box to point at; a bubble that is already open then stays
    // as it is.
    if (!Instance || !rect) {
        return;
    }

    SetActiveIfNeeded(Instance->DetailObject, true);
    Instance->detailShowTime = Time::Now();
    Instance->FillDetail(headerText, text, buttons, expiration);
    Instance->PlaceDetail(*rect);
}

void ToastSystem::HideDetail() {
    SetActiveIfNeeded(DetailObject, false);
}

void ToastSystem::FillDetail(std::string_view headerText, std::string_view text,
                             const std::vector<SimpleButtonConfig>& buttons, DateTime expiration) {
    SetActiveIfNeeded(DetailHeaderText->GetNode().Parent(), !headerText.empty());
    SetText(DetailHeaderText, headerText);
    SetActiveIfNeeded(DetailText, !text.empty());
    SetText(DetailText, text);
    DetailObject->AssignSubArray(buttons, DetailButtons, DetailButtonSiblingOffset);

    // A default DateTime stands for no expiration.
    const bool isCountingDown = expiration != DateTime() && LHelp::GetTimeLeft(expiration) > 0;
    SetActiveIfNeeded(DetailCountDown, isCountingDown);
    if (isCountingDown) {
        DetailCountDown->Assign(expiration);
    }
}

void ToastSystem::PlaceDetail(const Rect& target) {
    const Box2 targetBox = target.ScreenBox();
    // For a target from 100 to 200 in y, the tip is at 100 + 0.95 * 100 = 195.
    const Vec2 tip{targetBox.Center().x, targetBox.min.y + kTargetHeightShare * targetBox.Height()};
    DetailObject->GetNode().SetPosition(ScreenToWorld(tip));

    Rect& card = DetailBG->GetRect();
    // The slide of an earlier show must not count in the box measured below. The rebuild gives the
    // card the size of its new content before that.
    card.SetAnchoredPosition(detailRestPosition);
    Layout::RebuildNow(card);

    // Near an edge the card slides back onto the screen, and its tail stays where it is.
    const Box2 room = canvas->GetRect().Box();
    const Box2 box = card.BoxIn(canvas->GetNode());
    // With the room starting at x = 0 and the card at 4, the first term is 0 + 16 - 4 = 12, a
    // slide to the right. A card that crosses both margins gets the sum of both terms, which
    // centres it.
    const Vec2 inwards = glm::max(room.min + kScreenMarginUnits - box.min, Vec2(0)) +
                         glm::min(room.max - kScreenMarginUnits - box.max, Vec2(0));
    card.SetAnchoredPosition(detailRestPosition + inwards);
}

void ToastSystem::OnFrame() {
    if (DetailObject->GetNode().IsActive() && ShouldCloseDetail()) {
        HideDetail();
    }
}

bool ToastSystem::ShouldCloseDetail() const {
    const float secondsShown = Time::Now() - detailShowTime;
    if (secondsShown > kLongestSeconds) {
        return true;
    }
    if (Input::Touches().empty()) {
        return false;
    }

    const Touch& finger = Input::Touches().front();
    if (finger.phase == Touch::Phase::Began) {
        // A touch from the frame of the show itself, at 0 seconds, does not count, and one on the
        // card keeps the bubble open.
        return secondsShown > 0 && !Holds(GraphicsAt(finger.position), DetailBG);
    }
    // A lift closes the bubble wherever the finger is, on the card too.
    return finger.IsLifted() && secondsShown > kShortestSeconds;
}

}  // namespace vt

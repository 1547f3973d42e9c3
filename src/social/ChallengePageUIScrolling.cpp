/*
 * Moves the challenges page's scroll area, where position 1 is the top and 0 the bottom.
 * ScrollToTop jumps to the top, unless the solo header is showing: then it waits for the scene and
 * glides to the stage in play. CurrentSoloRow picks that stage from star counts, and ScrollToRow
 * works out where its row lies. The chat scroll runs as a routine of its own under the scrolling
 * flag.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "events/SoloStageData.h"
#include "events/solo/SoloViews.h"
#include "game/loading/SceneReadyMarker.h"
#include "platform/core/math/Scalar.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/Rect.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/layout/Layout.h"
#include "rendering/DynamicTargetFPS.h"
#include "social/ChallengePageUI.h"

// Scrolling the challenges page: to its top, to the solo stage that is being played, and down to the chat.

namespace vt {
namespace {

/// Between the view's top and the row that is scrolled to: room for the header above the first stage.
constexpr float kRowScrollMargin = 298;
constexpr float kSoloScrollSeconds = 1;
constexpr float kChatScrollSeconds = 1;
constexpr int32_t kRowsAboveCurrentSolo = 2;

}  // namespace

void ChallengePageUI::ResetToTop() const {
    scroll->SetVerticalPosition(1);
    if (scroll->content) {
        scroll->content->SetAnchoredPosition({0, 0});
    }
    scroll->SetEnabled(false);
    scroll->SetEnabled(true);
    scroll->Stop();
}

void ChallengePageUI::RebuildContent() const {
    if (scroll->content) {
        for (int i = 0; i < 3; ++i) {
            Layout::RebuildNow(*scroll->content);
        }
    }
}

void ChallengePageUI::ScrollToTop() {
    if (!scroll) {
        return;
    }
    if (SoloHeaderItem && SoloHeaderItem->GetNode().IsActive()) {
        StartRoutine(ScrollToSoloWhenReady());
    } else {
        ResetToTop();
    }
}

Routine ChallengePageUI::ScrollToSoloWhenReady() {
    while (!SceneReadyMarker::IsSceneReady()) {
        co_await NextFrame();
    }
    // The frames around the rebuild give the layout time to settle before the row's place is
    // measured.
    co_await NextFrame();
    RebuildContent();
    co_await NextFrame();
    ScrollToCurrentSolo();
}

// Picks the first stage with stars still to collect, then steps back two rows so that earlier
// stages stay in view. Four stages of (3, 3) followed by (3, 1) stop at index 4 and give row 2.
int32_t ChallengePageUI::CurrentSoloRow(const std::vector<std::pair<int32_t, int32_t>>& stages) {
    int32_t candidate = -1;
    bool counts = true;
    for (int32_t i = 0; i < std::ssize(stages); ++i) {
        const auto [stars, collected] = stages[i];
        // After the first stage without stars, further ones are passed over: three stages of (3,
        // 3) and two of (0, 0) end at index 3, which gives row 1. A later stage that has stars can
        // still take over.
        if (!counts && stars <= 0) {
            continue;
        }
        candidate = i;
        if (stars == 0) {
            counts = false;
        }
        if (collected < stars) {
            break;
        }
    }
    return candidate < 0 ? -1 : std::max(candidate - kRowsAboveCurrentSolo, 0);
}

void ChallengePageUI::ScrollToCurrentSolo() {
    if (!scroll || !SoloHeaderItem) {
        return;
    }
    RebuildContent();
    ResetToTop();

    std::vector<std::pair<int32_t, int32_t>> stages;
    std::vector<Ref<Rect>> rows;
    for (const Ref<SoloStageItem>& item : SoloHeaderItem->Items) {
        const auto stage = item ? item->AssignedTo() : nullptr;
        // Both lists grow together and skip the same items, so the index that CurrentSoloRow
        // returns also fits the rows.
        if (stage) {
            stages.emplace_back(stage->Stars, stage->Collected);
            rows.push_back(item->GetNode().Get<Rect>());
        }
    }
    const int32_t row = CurrentSoloRow(stages);
    if (row >= 0) {
        StartRoutine(ScrollToRow(rows[row], kSoloScrollSeconds));
    }
}

Routine ChallengePageUI::ScrollToRow(Ref<Rect> row, float seconds) {
    // The position at which the row's top rests a margin below the view's top, found again each frame while the
    // layout settles.
    const auto target = [&] {
        const Ref<Rect> content = scroll->content;
        const Ref<Rect> view = scroll->GetNode().Get<Rect>();
        if (!content || !view || !row) {
            return 1.0f;
        }
        // With content 2000 high, a view of 800 and a row top 898 below the content's top, this is
        // 600 of a range of 1200, so the position is 0.5. Content that fits the view stays at 1.
        const float below = content->Box().max.y - row->BoxIn(content->GetNode()).max.y - kRowScrollMargin;
        const float range = content->Height() - view->Height();
        return range > 0 ? Clamp01(1 - below / range) : 1.0f;
    };

    const float start = Time::Now();
    while (Time::Now() - start < seconds) {
        const float position = scroll->Position().y;
        const float share = Clamp01((Time::Now() - start) / seconds);
        // The share applies to the distance still left from the current position, not from the
        // start, so the target may shift between frames without a jump.
        scroll->SetVerticalPosition(Clamp01(position + share * (target() - position)));
        co_await NextFrame();
    }
    // The loop can end before the share reaches 1; this lands exactly on the row.
    scroll->SetVerticalPosition(Clamp01(target()));
}

void ChallengePageUI::ScrollToChat() {
    if (!scroll || scrolling) {
        return;
    }
    // Blocks a second chat scroll until ScrollToBottom ends or Cancel resets the flag.
    scrolling = true;
    StartRoutine(ScrollToBottom());
}

Routine ChallengePageUI::ScrollToBottom() {
    const float start = Time::Now();
    while (Time::Now() - start < kChatScrollSeconds) {
        const float position = scroll->Position().y;
        const float share = Clamp01((Time::Now() - start) / kChatScrollSeconds);
        scroll->SetVerticalPosition(Clamp01(position + share * (0 - position)));
        co_await NextFrame();
    }
    scrolling = false;
}

void ChallengePageUI::ScrollChanged(Vec2 velocity) const {
    DynamicTargetFPS::BoostWhileScrolling(velocity);
}

}  // namespace vt

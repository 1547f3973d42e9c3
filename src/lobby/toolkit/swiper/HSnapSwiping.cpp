/*
 * Moves a row of pages sideways and reports which of them is in view. The row stands at
 * currentOffset plus draggingOffset, and MoveContent writes that sum to the content. ScrollTo
 * starts a routine that eases currentOffset to the wanted page; each step passes through
 * ApplySwipePos, which rewinds the lists of the other pages once the row rests on a slot. OnFrame
 * follows the finger before it reports, so that the bottom bar, tabs and callbacks get the
 * position of the same frame. ComputeMaxSnapped sets the range that slots are clamped to, so it
 * must run before they are used.
 */
#include "lobby/toolkit/swiper/HSnapSwiping.h"

#include "framework/component/MPBehaviour.h"
#include "framework/component/Multiton.h"
#include "framework/component/Singleton.h"
#include "framework/settings/MetaGame.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "garage/PaginationHelper.h"
#include "lobby/TutorialHelper.h"
#include "lobby/navigation/BottomBarUI.h"
#include "lobby/toolkit/swiper/HScrollRectHelper.h"
#include "lobby/toolkit/swiper/LockObjectUI.h"
#include "lobby/toolkit/swiper/PageVisibilityOptimizer.h"
#include "platform/audio/Audio.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/material/Material.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/ScrollArea.h"
#include "rendering/DynamicTargetFPS.h"

namespace vt {
namespace {

constexpr float kListTop = 1;
constexpr float kListTopTolerance = 0.0001f;
constexpr float kScrollToTopSeconds = 1;
constexpr char kReflectionOffset[] = "_UVScrollOffset";

}  // namespace

VT_RECORD(HSnapPage, page, scroll, lockObject, unlockLeague, IgnoreAutoScrollToTop);
VT_CLASS(HSnapSwiping, MPBehaviour, multiton, pages, offset, main, inPopup, scroll, visibilityOptimizer, PageHelper,
         snapSpeed, inertiaLoss, inertiaRatio, inertiaTreshold, autoScrollTime, ScrollEase, InputModule, SwapSounds,
         SetPageWidths, StartScrollingTrigger, ReflectionMaterial, MovingIcon, MovingIconOffset, MovingIconScale);

const std::string& HSnapPage::GetName() const {
    return page->GetNode().Name();
}

Ref<HSnapSwiping> HSnapSwiping::MainInstance() {
    for (const Ref<HSnapSwiping>& swiper : Multiton<HSnapSwiping>::Instance()) {
        if (swiper && swiper->main) {
            return swiper;
        }
    }
    return {};
}

void HSnapSwiping::DoOnMain(const std::function<void(HSnapSwiping&)>& action) {
    Multiton<HSnapSwiping>::DoIfNotNull([&](HSnapSwiping& swiper) {
        if (swiper.main) {
            action(swiper);
        }
    });
}

void HSnapSwiping::OnStart() {
    const float ownWidth = GetNode().Get<Rect>()->Width();
    for (size_t i = 0; i < pages.size(); ++i) {
        HSnapPage& page = pages[i];
        page.startingPosition = page.page->GetNode().LocalPosition();
        // The page at x 0 is in view while currentOffset is 0, so ReportPosition counts from its
        // index.
        if (page.startingPosition.x == 0) {
            middlePage = static_cast<float>(i);
        }
        if (SetPageWidths) {
            page.page->SetWidth(std::max(page.page->Width(), ownWidth));
        }
    }
    ComputeMaxSnapped();

    if (!visibilityOptimizer) {
        visibilityOptimizer = GetNode().Get<PageVisibilityOptimizer>();
    }
    ParentCanvas = GetNode().GetInParents<Canvas>();
}

void HSnapSwiping::OnFrame() {
    ScrollReflection();
    FollowFinger();
    ReportPosition();
}

void HSnapSwiping::OnDestroy() {
    MPBehaviour::OnDestroy();
    if (ReflectionMaterial) {
        // Without this the material would keep the last scroll offset after the swiper is gone.
        ReflectionMaterial->vectors[kReflectionOffset] = Vec4(0);
    }
}

void HSnapSwiping::ComputeMaxSnapped() {
    minSnapped = std::numeric_limits<int>::max();
    maxSnapped = std::numeric_limits<int>::min();
    for (HSnapPage& page : pages) {
        // Slots count against the direction of the pages: with an offset of 1000, pages at -1000,
        // 0 and 1000 have slots 1, 0 and -1.
        minSnapped = std::min(minSnapped, SlotOf(-page.startingPosition.x));
        maxSnapped = std::max(maxSnapped, SlotOf(-page.startingPosition.x));
        page.startingVerticalScroll = kListTop;

        if (page.scroll) {
            // The old listener goes first, so that calling this again does not make a list report
            // twice.
            page.scroll->onScroll.StopListening(Ref<Component>(this));
            page.scroll->onScroll.Listen(this, [this](Vec2) { DragValueChanged(); });
        }
    }
}

void HSnapSwiping::ResolveLocking() const {
    const MetaGame::League highest = Game::gamePlayer->HighestLeague();
    for (const HSnapPage& page : pages) {
        if (!page.lockObject) {
            continue;
        }

        // A page opens as soon as the highest league equals its unlockLeague; only a lower one
        // locks it.
        const bool locked = highest < page.unlockLeague;
        if (locked) {
            page.lockObject->Bind(static_cast<int>(page.unlockLeague));
        }
        SetActiveIfNeeded(Ref<LockObjectUI>(page.lockObject), locked);
        SetActiveIfNeeded(Ref<ScrollArea>(page.scroll), !locked);
    }
}

int HSnapSwiping::SlotOf(float position) const {
    return RoundToInt(position / offset);
}

int HSnapSwiping::ClampedSlotOf(float position) const {
    // Beyond the ends the outermost slot holds: with slots -1 to 1 and an offset of 1000, position
    // 2600 rounds to 3 and gives 1.
    return std::max(minSnapped, std::min(SlotOf(position), maxSnapped));
}

bool HSnapSwiping::IsAtSlot(const HSnapPage& page, int slot) const {
    // A page belongs to the slot that brings it to 0, within one unit to absorb rounding: x 1000
    // and slot -1 cancel out at an offset of 1000.
    return std::abs(page.startingPosition.x + offset * static_cast<float>(slot)) < 1;
}

std::string HSnapSwiping::SnappedPageName() const {
    // The drag counts here, so the name changes under the finger once the row is past halfway to
    // the next page.
    const int slot = ClampedSlotOf(currentOffset + draggingOffset);
    const auto shown = std::ranges::find_if(
        pages, [&](const HSnapPage& page) { return page.page->GetNode().IsActive() && IsAtSlot(page, slot); });
    return shown != pages.end() ? shown->GetName() : "";
}

bool HSnapSwiping::IsSnapped() const {
    return std::abs(currentOffset - offset * static_cast<float>(ClampedSlotOf(currentOffset))) < 1;
}

void HSnapSwiping::ScrollTo(std::string_view pageName, float scrollTime, bool scrollToTop) {
    // A jump is silent here, while the overload that takes a page plays the sound whatever the
    // time.
    if (SwapSounds && scrollTime != 0) {
        Audio::Play("PageSwap");
    }
    StartScroll(IndexOf(pageName), scrollTime, scrollToTop);
}

void HSnapSwiping::ScrollTo(const HSnapPage& page, float scrollTime, bool scrollToTop) {
    if (SwapSounds) {
        Audio::Play("PageSwap");
    }
    StartScroll(IndexOf(page.GetName()), scrollTime, scrollToTop);
}

// The first page of that name wins. For an unknown name there is no index, and Scroll then moves
// nothing but still applies the TutorialHelper.
std::optional<size_t> HSnapSwiping::IndexOf(std::string_view pageName) const {
    const auto found = std::ranges::find(pages, pageName, &HSnapPage::GetName);
    return found != pages.end() ? std::optional<size_t>(found - pages.begin()) : std::nullopt;
}

void HSnapSwiping::StartScroll(std::optional<size_t> page, float seconds, bool scrollToTop) {
    UpdateVisibility();
    // Two routines would both write currentOffset. Stopping the old one leaves the row where it
    // is, and Travel sets out from there.
    scrollRoutine.Stop();
    scrollRoutine = StartRoutine(Scroll(page, seconds < 0 ? autoScrollTime : seconds, scrollToTop));
    StartScrollingTrigger();
}

Routine HSnapSwiping::Scroll(std::optional<size_t> page, float seconds, bool scrollToTop) {
    if (page && !IsAtSlot(pages.at(*page), ClampedSlotOf(currentOffset))) {
        co_await Travel(-pages.at(*page).startingPosition.x, seconds);
    } else if (page && scrollToTop && pages.at(*page).scroll) {
        StartRoutine(ScrollListToTop(pages.at(*page).scroll));
    }
    TutorialHelper::Apply();
}

Routine HSnapSwiping::Travel(float target, float seconds) {
    const float from = currentOffset;
    const float start = Time::Now();
    // With a time of 0 the body never runs, so nothing is divided by zero and the row lands on the
    // target at once.
    while (Time::Now() - start < seconds) {
        // A linear ease from 0 to -1000 over 1 second stands at -250 after 0.25 seconds. The clamp
        // cuts off any easing that overshoots.
        currentOffset = from + Clamp01(Ease(ScrollEase, (Time::Now() - start) / seconds)) * (target - from);
        ApplySwipePos();
        EnableLists(true);
        // Lists are put back to their held height each frame, so that vertical motion left in them
        // does not show during the travel.
        RestoreLists();
        co_await NextFrame();
    }
    // The last step of the loop falls short of the target. The exact value lets ApplySwipePos see
    // the row at rest and rewind the other lists.
    currentOffset = target;
    ApplySwipePos();
}

Routine HSnapSwiping::ScrollListToTop(Ref<ScrollArea> list) {
    // The list is tested again each frame, as it may be gone after the wait.
    for (float elapsed = 0; list && elapsed < kScrollToTopSeconds; elapsed += Time::Delta()) {
        const float position = list->Position().y;
        if (std::abs(position - kListTop) < kListTopTolerance) {
            break;
        }
        // The share of the remaining way grows with time: at 0.5 seconds a list at 0.2 moves by
        // 0.8 * 0.5 to 0.6. It therefore usually gets within the tolerance before the full second
        // is over.
        list->SetVerticalPosition(Clamp01(position + (kListTop - position) * elapsed / kScrollToTopSeconds));
        co_await NextFrame();
    }
}

void HSnapSwiping::MoveContent() {
    const float position = currentOffset + draggingOffset;
    scroll->SetContentAnchoredPosition(position);
    UpdateVisibility();
    DynamicTargetFPS::SetFPSBoost();

    if (MovingIcon) {
        const Vec2 shown = MovingIcon->AnchoredPosition();
        // The icon moves against the row: with a scale of 0.3 and a limit of 100, position 200
        // gives -60, and position -1000 gives 300, cut to 100.
        const float x = std::clamp(-position * MovingIconScale, -MovingIconOffset, MovingIconOffset);
        if (std::abs(x - shown.x) > 1) {
            MovingIcon->SetAnchoredPosition({x, shown.y});
        }
    }
}

void HSnapSwiping::ApplySwipePos() {
    MoveContent();

    const int slot = SlotOf(currentOffset);
    // Between slots two pages can be in view, and a rewind would be seen, so lists are left alone
    // until the row is within one unit of a slot.
    if (std::abs(currentOffset - offset * static_cast<float>(slot)) >= 1) {
        return;
    }
    for (HSnapPage& page : pages) {
        if (!IsAtSlot(page, slot)) {
            RewindList(page);
        }
    }
}

void HSnapSwiping::RewindList(HSnapPage& page) {
    page.startingVerticalScroll = kListTop;
    if (page.scroll && !page.IgnoreAutoScrollToTop) {
        page.scroll->SetVerticalPosition(kListTop);
    }
}

void HSnapSwiping::RestoreLists() const {
    for (const HSnapPage& page : pages) {
        if (page.scroll && !page.IgnoreAutoScrollToTop) {
            page.scroll->SetVerticalPosition(page.startingVerticalScroll);
        }
    }
}

void HSnapSwiping::EnableLists(bool on) const {
    for (const HSnapPage& page : pages) {
        if (page.scroll) {
            page.scroll->SetEnabled(on);
        }
    }
}

void HSnapSwiping::UpdateVisibility() const {
    if (visibilityOptimizer) {
        visibilityOptimizer->UpdateVisibility();
    }
}

void HSnapSwiping::ScrollReflection() const {
    if (!ReflectionMaterial) {
        return;
    }

    // The travel of the row and of each list is added up, so the reflection shifts with sideways
    // and vertical scrolling alike.
    Vec2 travelled = scroll->m_Content->AnchoredPosition();
    for (const HSnapPage& page : pages) {
        travelled += page.scroll ? page.scroll->content->AnchoredPosition() : Vec2();
    }
    ReflectionMaterial->vectors[kReflectionOffset] = Vec4(travelled, 0, 0);
}

void HSnapSwiping::ReportPosition() {
    // While the finger scrolls a list, its sideways drift is left out, so the tabs do not waver.
    const float position = currentOffset + (scrollingVertically ? 0 : draggingOffset);
    const float lastPage = static_cast<float>(pages.size()) - 1;
    // With middlePage 1 and an offset of 1000, position -500 gives 1.5, halfway to the page on the
    // right. The bounds keep a pull beyond the ends from leaving the range of pages.
    const float page = std::max(0.0f, std::min(middlePage - position / offset, lastPage));
    if (main) {
        Singleton<BottomBarUI>::DoIfNotNull([&](const BottomBarUI& bar) { bar.SetSelected(page); });
    } else {
        if (PageHelper) {
            PageHelper->SetSelected(page);
        }
        // The new value is stored even when no callback is set, so one that is attached later
        // hears nothing until the next change. As prevScroll starts at the lowest float, the first
        // report always counts as a change.
        if (page != std::exchange(prevScroll, page) && onScroll) {
            onScroll(page);
        }
    }

    const std::string snapped = SnappedPageName();
    if (snapped != std::exchange(prevSnapped, snapped) && onSnappedChanged) {
        onSnappedChanged(snapped);
    }
}

}  // namespace vt

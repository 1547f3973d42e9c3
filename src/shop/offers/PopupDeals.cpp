/*
 * Binds the popup to a player, fills a group of deals and a tab for each of three periods, and
 * moves the scroll area to a chosen group. Assign copies the deal lists from the settings and sets
 * the hooks for showing and hiding. OpenAt goes on from OpenPopup to ScrollTo, which marks the tab
 * and leaves the movement to a routine.
 */
#include "shop/offers/PopupDeals.h"

#include <algorithm>

#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "lobby/TopBarUI.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/Rect.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/layout/Layout.h"
#include "progress/screens/TaskTabItem.h"
#include "shop/DailyDealsConfig.h"

namespace vt {
namespace {

constexpr float kScrollSeconds = 1;

void SetTopBarAbove(bool above) {
    Singleton<TopBarUI>::DoIfNotNull([&](TopBarUI& bar) { bar.SpecialCanvasMode(above); });
}

}  // namespace

VT_CLASS(PopupDeals, MPBehaviour, singleton, popup, Scroll, items);

void PopupDeals::OpenPopup() {
    if (Game::gamePlayer) {
        ShowPopup<PopupDeals>(Game::gamePlayer);
    }
}

void PopupDeals::OpenAt(int group) {
    OpenPopup();
    Singleton<PopupDeals>::DoIfNotNull([&](PopupDeals& deals) { deals.ScrollTo(group); });
}

void PopupDeals::Assign(std::shared_ptr<GamePlayer> player) {
    MPBehaviourOf::Assign(player);
    if (!player) {
        return;
    }

    // The lists are copied at the first binding with a player and kept, so later bindings of this
    // popup show the same deals.
    if (!groups) {
        const DailyDealsConfig& config = *Game::settings().DailyDealsConfig;
        groups = std::array<DealList, 3>{config.Daily, config.Weekly, config.Monthly};
    }
    AssignSubArray(std::vector<DealList>(groups->begin(), groups->end()), items);
    ShowTabs();

    popup.ShowDelegate = [this] {
        Scroll->SetVerticalPosition(1);
        SelectTab(0);
        SetTopBarAbove(true);
    };
    popup.HideDelegate = [this] {
        SetTopBarAbove(false);
        CleanAssignment();
    };
}

void PopupDeals::ShowTabs() {
    AssignSubArray(kTabLabels, tabs);
    for (int32_t i = 0; i < std::ssize(tabs); ++i) {
        tabs[i]->Idx = i;
    }
    SelectTab(selectedTab);
}

void PopupDeals::SelectTab(int32_t group) {
    selectedTab = group;
    for (const Ref<TaskTabItem>& tab : tabs) {
        tab->Select(tab->Idx == group);
    }
}

void PopupDeals::ScrollTo(int group) {
    if (group < 0 || group >= static_cast<int>(items.size())) {
        return;
    }
    SelectTab(group);
    // A scroll still under way is stopped first, or two routines would both be setting the
    // position.
    scrolling.Stop();
    scrolling = StartRoutine(ScrollToward(Ref<PopupDeals>(*this), group));
}

Routine PopupDeals::ScrollToward(Ref<PopupDeals> self, int group) {
    Rect& content = *self->Scroll->content;
    Layout::RebuildNow(content);

    const Rect& view = *content.GetNode().Parent()->Get<Rect>();
    const Box2 target = self->items[static_cast<size_t>(group)]->GetNode().Get<Rect>()->BoxIn(content.GetNode());
    const Box2 whole = content.BoxIn(content.GetNode());
    const float travel = whole.Height() - view.Height();
    // Position 1 is the top and 0 the bottom. With content 3000 high in a view of 1000, travel is
    // 2000, and a group starting 1000 below the top gets 1 - 1000 / 2000 = 0.5. Content that fits
    // has no travel to divide by and stays at 1.
    const float goal = travel > 0 ? Clamp(1 - (whole.max.y - target.max.y) / travel, 0.0f, 1.0f) : 1.0f;

    const float from = self->Scroll->Position().y;
    for (float elapsed = 0; elapsed < kScrollSeconds; elapsed += Time::Delta()) {
        const float share = elapsed / kScrollSeconds;
        // The movement slows towards its end: at half the time, share * (2 - share) is already
        // 0.75.
        self->Scroll->SetVerticalPosition(from + (goal - from) * share * (2 - share));
        co_await NextFrame();
    }
    // The loop ends before drawing a share of 1, so the exact goal is set here.
    self->Scroll->SetVerticalPosition(goal);
}

}  // namespace vt

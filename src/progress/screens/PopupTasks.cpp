/*
 * Draws one of the profile's two task lists at a time, with its tabs, countdown and rows. No field
 * holds the chosen tab: the assigned list itself decides which tab is lit. Tab clicks, claims and
 * the end of a block all lead back to Assign, which redraws the whole popup unless BlockedUI is
 * set.
 */
#include "progress/screens/PopupTasks.h"

#include "framework/component/MPBehaviour.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/CountdownUI.h"
#include "game/amounts/UniAmount.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/date/DateTime.h"
#include "platform/core/reflect/Describe.h"
#include "platform/input/Input.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/ScrollArea.h"
#include "progress/TaskSettings.h"
#include "progress/Tasks.h"
#include "progress/screens/TaskItemUI.h"
#include "progress/screens/TaskTabItem.h"

namespace vt {

VT_CLASS(PopupTasks, MPBehaviour, singleton, popup, Countdown, Scroll);
VT_METHODS(PopupTasks, OnCollectAll, OnClose);

void PopupTasks::OpenPopup() {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!player || !player->NewTasksDaily) {
        return;
    }
    Singleton<PopupTasks>::DoIfNotNull([&](PopupTasks& view) {
        // A claim's hold ends with its animation, which a closing popup may cut short.
        view.BlockedUI = false;
        // Assign sets the ShowDelegate that scrolls to the top, so it comes before Show.
        view.Assign(player->NewTasksDaily);
        view.popup.Show();
        view.SelectTab(kDailyTab);
    });
}

void PopupTasks::Assign(std::shared_ptr<Tasks> list) {
    MPBehaviourOf::Assign(list);
    popup.ShowDelegate = [this] { ScrollToTop(); };
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    // The list is already stored by now, so one that arrives during a block is drawn by the
    // ReAssign in BlockUI(false).
    if (!player || !list || BlockedUI) {
        return;
    }

    ShowTabs();
    const ETaskSeries series = SeriesShown();
    // The main list has no countdown, and a daily list whose E is 0 hides it too, so FromBinary is
    // not given a 0.
    const bool counts = series == ETaskSeries::Daily && list->E != 0;
    SetActiveIfNeeded(Countdown, counts);
    if (counts) {
        Countdown->Assign(DateTime::FromBinary(list->E), this);
    }
    AssignSubArray(list->NewGetFoldedRecords(*player, series, 0), items);
}

ETaskSeries PopupTasks::SeriesShown() const {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    // Compares the pointers, not the contents: the list is Main only if it is the very object the
    // profile holds. Without a profile the answer is Daily.
    return player && AssignedTo() == player->NewTasksMain ? ETaskSeries::Main : ETaskSeries::Daily;
}

void PopupTasks::ShowTabs() {
    AssignSubArray(kTabLabels, tabs);
    const GamePlayer& player = *Game::gamePlayer;
    const int32_t selected = SeriesShown() == ETaskSeries::Main ? kMainTab : kDailyTab;
    for (int32_t i = 0; i < std::ssize(tabs); ++i) {
        const std::shared_ptr<Tasks> list = i == kDailyTab ? player.NewTasksDaily : player.NewTasksMain;
        // Each badge comes from the tab's own list, so the tab that is not open can show one as
        // well.
        SetActiveIfNeeded(tabs[i]->Badge, list && list->IsBadged(player));
        tabs[i]->Idx = i;
        tabs[i]->Select(i == selected);
    }
}

void PopupTasks::SelectTab(int32_t index) {
    // Assign returns before ShowTabs during a block, so the highlight is moved here and does not
    // wait for the redraw.
    for (int32_t i = 0; i < std::ssize(tabs); ++i) {
        tabs[i]->Idx = i;
        tabs[i]->Select(i == index);
    }
    if (index == kDailyTab) {
        UpdateTask(ETaskSeries::Daily);
    } else if (index == kMainTab) {
        UpdateTask(ETaskSeries::Main);
    }
}

void PopupTasks::UpdateTask(ETaskSeries series) {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!player) {
        return;
    }
    if (series == ETaskSeries::Daily) {
        Assign(player->NewTasksDaily);
    } else if (series == ETaskSeries::Main) {
        Assign(player->NewTasksMain);
    } else {
        ReAssign();
    }
}

void PopupTasks::OnCollectAll() {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    const std::shared_ptr<Tasks> list = AssignedTo();
    if (!Game::CollectAll || !list || !player) {
        return;
    }

    const std::vector<UniAmount> rewards = list->AllClaim(*player);
    UniAmount::CollectAll(rewards);
    // Redrawn after the claim, so that rows and badges are read from the new state.
    ReAssign();
    player->AddActionCounter(1);
    NotifyChange(player);
}

void PopupTasks::OnClose() {
    popup.popupSystem->HideAllPopups();
}

void PopupTasks::BlockUI(bool blocked) {
    BlockedUI = blocked;
    // A block only holds back drawing. Its end draws once, which picks up whatever changed in
    // between.
    if (!blocked) {
        ReAssign();
    }
}

void PopupTasks::OnFrame() {
    // The testers' shortcut, in every build: the next update counts today's login again.
    if (popup.canvas && popup.canvas->IsShown() && Input::TakePress(Key::V) && Game::gamePlayer) {
        Game::gamePlayer->LastDailyLogin = 0;
    }
}

void PopupTasks::ScrollToTop() const {
    // Motion left over from a swipe would carry the list away again, so it is stopped first.
    // Position 1 is the top.
    Scroll->Stop();
    Scroll->SetVerticalPosition(1);
}

}  // namespace vt

/*
 * Lists the leagues in groups and scrolls to the milestone that matters next. Assign sorts the
 * progress into groups and hands them to the child rows. MilestoneRows flattens those rows in list
 * order, ScrollToWhereNeeded picks one, and ScrollTo moves the list once it is laid out.
 */
#include "lobby/league/PopupZoneList.h"

#include "events/MilestoneConfig.h"
#include "events/MilestoneItem.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/settings/LeagueProgress.h"
#include "framework/settings/MetaGame.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/league/ZoneItem.h"
#include "lobby/league/ZoneListGroup.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/ScrollArea.h"

namespace vt {

VT_CLASS(PopupZoneList, MPBehaviour, singleton, popup, scroll);
VT_METHODS(PopupZoneList, OnClose, ScrollChanged);

void PopupZoneList::Assign(Ref<LeagueProgress> leagueProgress) {
    MPBehaviourOf::Assign(leagueProgress);
    popup.ShowDelegate = [this] { OnShow(); };

    const MetaGame::League current = Game::gamePlayer->League();
    std::vector<std::vector<ZoneWrapperData>> groups;
    for (const std::shared_ptr<LeagueProgressSet>& set : leagueProgress->Leagues) {
        // Looking at a group's first league is enough, as its members share one Group and none is
        // empty. Group numbers 1, 1, 2, 1 make two groups, the first with three leagues.
        const auto group = std::ranges::find_if(groups, [&](const std::vector<ZoneWrapperData>& leagues) {
            return leagueProgress->GetSet(leagues.front().League)->Group == set->Group;
        });
        (group != groups.end() ? *group : groups.emplace_back()).push_back({set->League, current >= set->League});
    }
    AssignSubArray(std::move(groups), zoneListGroups);
}

void PopupZoneList::OnClose() {
    popup.popupSystem->HideAllPopups();
}

void PopupZoneList::ScrollChanged(Vec2 position) const {
    if (popup.canvas->IsEnabled()) {
        popup.popupSystem->ScrollChanged(position);
    }
}

// Gives an empty reference for a league without a row.
Ref<ZoneItem> PopupZoneList::GetZoneItem(MetaGame::League league) const {
    for (const Ref<ZoneListGroup>& group : zoneListGroups) {
        for (const Ref<ZoneItem>& item : group->Items) {
            if (item->AssignedTo().League == league) {
                return item;
            }
        }
    }
    return {};
}

std::vector<Ref<MilestoneItem>> PopupZoneList::MilestoneRows() const {
    std::vector<Ref<MilestoneItem>> rows;
    for (const Ref<ZoneListGroup>& group : zoneListGroups) {
        for (const Ref<ZoneItem>& item : group->Items) {
            std::ranges::copy(item->milestoneItems, std::back_inserter(rows));
        }
    }
    return rows;
}

void PopupZoneList::ScrollToWhereNeeded() {
    const std::vector<Ref<MilestoneItem>> rows = MilestoneRows();
    // Finds the first row that is collectable or locked. With rows done, done, locked, the list
    // goes to the second, the last one reached; a locked first row leaves it where it is.
    const auto stop = std::ranges::find_if(
        rows, [](const Ref<MilestoneItem>& row) { return row->CanCollect() || row->AssignedTo()->IsLocked(); });
    if (stop == rows.end()) {
        return;
    }

    if ((*stop)->CanCollect()) {
        StartRoutine(ScrollTo(*stop));
    } else if (stop != rows.begin()) {
        StartRoutine(ScrollTo(*std::prev(stop)));
    }
}

// Takes the row by value, since the routine outlives the caller's list.
Routine PopupZoneList::ScrollTo(Ref<MilestoneItem> row) const {
    // The rows have no places until they have been laid out.
    co_await NextFrame();

    const Rect& content = *scroll->content;
    const float viewHeight = content.Parent()->Height();
    const float depth = content.Box().max.y - row->GetNode().Get<Rect>()->BoxIn(content.GetNode()).Center().y;
    const float travel = content.Height() - viewHeight;
    if (travel > 0) {
        scroll->Stop();
        // Position 1 is the top. With 3000 of content, a view of 1000 and a row 1500 deep, 1 -
        // (1500 - 500) / 2000 centres it at 0.5. A row 200 deep gives 1.15, held to 1.
        scroll->SetVerticalPosition(Clamp01(1 - (depth - viewHeight / 2) / travel));
    }
}

}  // namespace vt

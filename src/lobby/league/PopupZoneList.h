#pragma once

#include <vector>

#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "lobby/league/ZoneListGroup.h"

namespace vt {

class LeagueProgress;
class ScrollArea;

/// The whole ladder of leagues, with their zones and trophy milestones. It opens where the player has business.
class PopupZoneList : public MPBehaviourOf<Ref<LeagueProgress>> {
public:
    Singleton<PopupZoneList> singleton;
    PopupCapability<PopupZoneList> popup;
    Ref<ScrollArea> scroll;

    std::vector<Ref<ZoneListGroup>> zoneListGroups;

    void Assign(Ref<LeagueProgress> leagueProgress) override;

    void OnShow() { ScrollToWhereNeeded(); }
    void OnClose();
    void ScrollChanged(Vec2 position) const;

    /// None for a league that is not listed.
    Ref<ZoneItem> GetZoneItem(MetaGame::League league) const;
    /// In the order in which they are shown.
    std::vector<Ref<MilestoneItem>> MilestoneRows() const;

private:
    /// To the first milestone that can be collected, or else to the last one that was reached.
    void ScrollToWhereNeeded();
    Routine ScrollTo(Ref<MilestoneItem> row) const;
};

}  // namespace vt

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "shop/offers/DealItemGroup.h"

namespace vt {

class GamePlayer;
class ScrollArea;
class TaskTabItem;

/// The daily, weekly and monthly deals, each group under its countdown. A tab for each group scrolls to it.
class PopupDeals : public MPBehaviourOf<std::shared_ptr<GamePlayer>> {
public:
    Singleton<PopupDeals> singleton;
    PopupCapability<PopupDeals> popup;

    Ref<ScrollArea> Scroll;
    std::vector<Ref<DealItemGroup>> items;  ///< copies of the group template below
    std::vector<Ref<TaskTabItem>> tabs;     ///< copies of the tab template, in the order of the groups

    static void OpenPopup();
    /// Opens the popup and scrolls to the daily (0), weekly (1) or monthly (2) deals.
    static void OpenAt(int group);

    void Assign(std::shared_ptr<GamePlayer> player) override;
    /// Scrolls to the group over a second, and marks its tab as the one chosen.
    void ScrollTo(int group);

private:
    void ShowTabs();
    void SelectTab(int32_t group);
    static Routine ScrollToward(Ref<PopupDeals> self, int group);

    // A label after "_" names a key, in any case: "_Weekly" draws TASKS_Weekly.
    inline static const std::vector<std::string> kTabLabels = {"_Daily", "_Weekly", "_Monthly"};

    std::optional<std::array<DealList, 3>> groups;
    int32_t selectedTab = 0;
    RoutineHandle scrolling;
};

}  // namespace vt

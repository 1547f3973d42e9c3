#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "shop/offers/DealItemGroup.h"

namespace vt {

class GamePlayer;
class ScrollArea;

/// The daily, weekly and monthly deals, each group under its countdown.
class PopupDeals : public MPBehaviourOf<std::shared_ptr<GamePlayer>> {
public:
    Singleton<PopupDeals> singleton;
    PopupCapability<PopupDeals> popup;

    Ref<ScrollArea> Scroll;
    std::vector<Ref<DealItemGroup>> items;  ///< copies of the group template below

    static void OpenPopup();
    /// Opens the popup and scrolls to the daily (0), weekly (1) or monthly (2) deals.
    static void OpenAt(int group);

    void Assign(std::shared_ptr<GamePlayer> player) override;
    void ScrollTo(int group);

private:
    static Routine ScrollToward(Ref<PopupDeals> self, int group);

    std::optional<std::array<DealList, 3>> groups;
    RoutineHandle scrolling;
};

}  // namespace vt

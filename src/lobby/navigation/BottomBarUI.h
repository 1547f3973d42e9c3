#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "lobby/navigation/BottomBarItem.h"

namespace vt {

class Rect;

/// The lobby's tabs. The main swiper tells it where the pages are, so the selection glides along with them.
class BottomBarUI : public MPBehaviourOf<std::shared_ptr<GamePlayer>> {
public:
    using Requires = Rect;

    static inline float Width = 750;

    Singleton<BottomBarUI> singleton;
    std::vector<MetagamePage> pages;
    std::vector<Ref<BottomBarItem>> items;

    void Assign(std::shared_ptr<GamePlayer> player) override;

    /// `which` counts the pages from 0, and is fractional between two.
    void SetSelected(float which) const;

    /// None for a page that has no tab.
    Ref<BottomBarItem> TabOf(std::string_view pageName) const;

private:
    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt

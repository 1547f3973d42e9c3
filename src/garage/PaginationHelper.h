#pragma once

#include <vector>

#include "framework/component/MPBehaviour.h"
#include "garage/PaginationPageUI.h"

namespace vt {

class HSnapSwiping;

/// The tab strip over a set of swiped pages: a tab for each page, the current one wider, all following the swipe as it
/// goes. The swiper that holds it as its `PageHelper` tells it where the pages are each frame.
class PaginationHelper : public MPBehaviour {
public:
    Ref<HSnapSwiping> Snapping;
    std::vector<PaginationPage> Pages;  ///< in the order of the pages
    std::vector<Ref<PaginationPageUI>> items;

    /// Draws the tabs again, for instance after a screen has changed their badges.
    void Setup();

    /// `which` counts the shown pages from 0, and is fractional between two.
    void SetSelected(float which) const;

    /// Shows or hides a page with its tab, and closes the gap that it leaves in the row.
    void SetPageVisible(int page, bool visible);

private:
    VT_DESCRIBED;
};

}  // namespace vt

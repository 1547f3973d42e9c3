/*
 * Decides from each page's place which canvases are enabled, and switches the layouts of all pages
 * together by how many are in sight. layoutsEnabled remembers the last state per page, so the
 * search through a page's children runs only on a change.
 */
#include "lobby/toolkit/swiper/PageVisibilityOptimizer.h"

#include "platform/core/reflect/Describe.h"
#include "platform/scene/Node.h"
#include "platform/scene/content/Content.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/layout/SizeFitter.h"

namespace vt {

VT_CLASS(PageVisibilityOptimizer, Component, PageWidth, Content, pages);

void PageVisibilityOptimizer::UpdateVisibility() {
    layoutsEnabled.resize(pages.size(), true);

    int inSight = 0;
    for (size_t i = 0; i < pages.size(); ++i) {
        Canvas& page = *pages[i];
        // The one unit of slack keeps a neighbour at rest hidden: with a PageWidth of 1000, a page
        // 999 units away is out of sight and one at 998 is visible.
        const bool visible = std::abs(page.GetNode().LocalPosition().x + Content->LocalPosition().x) < PageWidth - 1;
        if (visible && !page.IsEnabled()) {
            // A hidden page puts its layouts off, and would slide in with its rows in a heap.
            SwitchLayouts(i, true);
            // Rebuilt before the canvas is enabled, since the second loop may switch the layouts
            // off again in this same call.
            Layout::RebuildNow(page.GetRect());
        }
        page.SetEnabled(visible);
        inSight += visible ? 1 : 0;
    }

    for (size_t i = 0; i < pages.size(); ++i) {
        SwitchLayouts(i, inSight < 2);
    }
}

void PageVisibilityOptimizer::SwitchLayouts(size_t page, bool on) {
    if (layoutsEnabled[page] == on) {
        return;
    }

    layoutsEnabled[page] = on;
    Node& root = pages[page]->GetNode();
    for (const Ref<LayoutGroup>& group : root.GetAllInChildren<LayoutGroup>(Search::All)) {
        group->SetEnabled(on);
    }
    for (const Ref<SizeFitter>& fitter : root.GetAllInChildren<SizeFitter>(Search::All)) {
        fitter->SetEnabled(on);
    }
}

}  // namespace vt

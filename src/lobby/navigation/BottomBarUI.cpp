/*
 * Builds a tab for each page and lays the tabs side by side from the left. Assign must come first,
 * because it measures the bar into the static Width, from which the tabs work out their own
 * widths.
 */
#include "lobby/navigation/BottomBarUI.h"

#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "game/profile/GamePlayer.h"
#include "lobby/navigation/BottomBarItem.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Node.h"
#include "platform/ui/Rect.h"

namespace vt {

VT_CLASS(BottomBarUI, MPBehaviour, singleton, pages);

void BottomBarUI::Assign(std::shared_ptr<GamePlayer> player) {
    MPBehaviourOf::Assign(player);
    Width = GetNode().Get<Rect>()->Width();

    std::vector<BottomBarItem::Tab> tabs;
    for (MetagamePage& page : pages) {
        page.idx = static_cast<int32_t>(tabs.size()) + 1;
        tabs.push_back({page, player});
    }

    // Compared before the call, since tabs is moved from afterwards.
    const bool spawnsTabs = items.size() != tabs.size();
    AssignSubArray(std::move(tabs), items);
    if (spawnsTabs) {
        // A tab can tell whether it is the last only once all are there.
        for (const Ref<BottomBarItem>& item : items) {
            item->ReAssign();
        }
    }
}

void BottomBarUI::SetSelected(float which) const {
    float left = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        // At 1.25, tab 1 gets 0.75, tab 2 gets 0.25 and the others 0. The sum stays 1 between the
        // first and last page, so the tabs keep filling the bar.
        const float width = items[i]->SetSelected(Clamp01(1 - std::abs(static_cast<float>(i) - which)));
        Rect& rect = *items[i]->GetNode().Get<Rect>();
        rect.SetAnchoredPosition({left + width / 2, rect.AnchoredPosition().y});
        left += width;
    }
}

Ref<BottomBarItem> BottomBarUI::TabOf(std::string_view pageName) const {
    const auto tab = std::ranges::find_if(
        items, [&](const Ref<BottomBarItem>& item) { return item->AssignedTo().Assignment1.PageName == pageName; });
    return tab != items.end() ? *tab : Ref<BottomBarItem>();
}

// Width is constant-initialised, so it already holds 750 when this initialiser runs.
const bool BottomBarUI::forgotten = Engine::RestoreAtEnd(Width);

}  // namespace vt

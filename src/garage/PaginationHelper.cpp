#include "garage/PaginationHelper.h"

#include <cmath>

#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/Rect.h"

namespace vt {

VT_CLASS(PaginationHelper, MPBehaviour, Snapping, Pages);
VT_METHODS(PaginationHelper, Setup);

void PaginationHelper::Setup() {
    const bool spawnsTabs = items.size() != Pages.size();
    AssignSubArray(Pages, items);
    if (spawnsTabs) {
        // A tab can tell whether it is the last only once all are there.
        for (const Ref<PaginationPageUI>& item : items) {
            item->ReAssign();
        }
    }
    SetSelected(0);
}

void PaginationHelper::SetSelected(float which) const {
    const auto isShown = [](const Ref<PaginationPageUI>& item) { return item->GetNode().IsActive(); };
    const auto shown = static_cast<int>(std::ranges::count_if(items, isShown));

    float left = 0;
    float place = 0;
    for (const Ref<PaginationPageUI>& item : items) {
        if (!isShown(item)) {
            continue;
        }
        const float width = item->SetSelected(Clamp01(1 - std::abs(place - which)), shown + 1);
        Rect& rect = *item->GetNode().Get<Rect>();
        rect.SetAnchoredPosition({left + width / 2, rect.AnchoredPosition().y});
        left += width;
        ++place;
    }
}

void PaginationHelper::SetPageVisible(int page, bool visible) {
    Pages.at(page).Page->GetNode().SetActive(visible);
    items.at(page)->GetNode().SetActive(visible);

    float x = 0;
    for (size_t i = 0; i < Pages.size(); ++i) {
        Rect& rect = *Pages[i].Page;
        if (!rect.GetNode().IsActive()) {
            continue;
        }
        rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
        Snapping->pages.at(i).startingPosition = rect.GetNode().LocalPosition();
        x += Snapping->offset;
    }
}

}  // namespace vt

/*
 * Lets a long list run on a few shared rows. OnFrame checks whether the placeholder can be seen:
 * in sight it takes an unassigned row from the pool, puts it in its own place and moves away to
 * the holder. Out of sight it returns to the row's place and unassigns the row, which frees it for
 * the other placeholders.
 */
#include "framework/component/MPPoolPlaceholder.h"

#include "framework/utilities/CodeExtensions.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/scene/Camera.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"

namespace vt {
namespace {

void MoveBeside(Node& node, const Node& neighbour) {
    const int index = neighbour.SiblingIndex();
    node.SetParent(neighbour.Parent());
    node.SetSiblingIndex(index);
}

}  // namespace

VT_CLASS(MPPoolPlaceholder, Component);

void MPPoolPlaceholder::Resize(std::vector<Ref<MPPoolPlaceholder>>& placeholders, size_t count,
                               Ref<MPPoolPlaceholder> model) {
    model->GetNode().SetActive(false);
    while (placeholders.size() < count) {
        placeholders.push_back(Instantiate(model, model->GetNode().Parent()));
        placeholders.back()->GetNode().SetActive(true);
    }
    for (; placeholders.size() > count; placeholders.pop_back()) {
        // Its row would otherwise stay on show, and be lost to the pool.
        placeholders.back()->CleanUp();
        DestroyNow(placeholders.back()->GetNode());
    }
}

void MPPoolPlaceholder::OnEnable() {
    canvas = GetNode().GetInParents<Canvas>();
}

void MPPoolPlaceholder::OnFrame() {
    if (!canvas || !canvas->IsEnabled() || !IsVisibleFrom(*GetNode().Get<Rect>(), canvas->GetCamera())) {
        CleanUp();
    } else if (!applied && assignAction) {
        Borrow();
    }
}

void MPPoolPlaceholder::Borrow() {
    // With no free row the placeholder stays in the list and applied stays empty, so the next
    // OnFrame tries again.
    const auto free = std::ranges::find_if(PooledObjects, [](const auto& row) { return row && !row->IsAssigned(); });
    if (free == PooledObjects.end()) {
        return;
    }

    applied = *free;
    MoveBeside(applied->GetNode(), GetNode());
    applied->GetNode().SetActive(true);
    assignAction(*applied);
    GetNode().SetParent(placeHolderHolder);
}

void MPPoolPlaceholder::CleanUp() {
    // Emptying applied first makes a repeated call do nothing.
    if (const Ref<MPBehaviour> row = std::exchange(applied, {})) {
        // The row still marks the place in the list, so the placeholder returns there before the
        // row is hidden and freed.
        MoveBeside(GetNode(), row->GetNode());
        row->GetNode().SetActive(false);
        row->Unassign();
    }
}

}  // namespace vt

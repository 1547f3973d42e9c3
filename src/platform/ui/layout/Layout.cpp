/*
 * Sizes and places rectangles under layout groups and fitters. Invalidate queues the outermost
 * rectangle that a change affects, and RebuildPending works the queue off; RebuildNow does the
 * same work at once for one branch. Rebuild handles a whole tree of groups from its top, first in
 * width and then in height. A Rect's `awaitsLayout` is set while it is queued or being rebuilt,
 * and keeps it from being queued twice.
 */
#include "platform/ui/layout/Layout.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/Canvases.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/layout/LayoutItem.h"
#include "platform/ui/layout/SizeFitter.h"

namespace vt {
namespace {

/// Layouts that keep resizing each other go on in the next frame, so that they cannot hang this one.
constexpr int kMostRounds = 16;

// `hidden` holds rectangles whose canvas is not shown. Their flag stays set, so they are not
// queued again until ResumeHidden moves them back.
struct LayoutQueue : System {
    std::vector<Ref<Rect>> pending;
    std::vector<Ref<Rect>> hidden;

    void Layout() override { Layout::RebuildPending(); }
};

/// The outermost of the groups that hand this rectangle its place, or else the rectangle itself.
Rect& TopOf(Rect& rect) {
    const Ref<Node> parent = rect.GetNode().Parent();
    const LayoutGroup* group = parent ? PeekEnabled<LayoutGroup>(*parent) : nullptr;
    // Climbs while the parent has an enabled group and this node is not ignored by it, since a
    // change of size here can shift everything in those groups.
    return group != nullptr && !LayoutItem::IsIgnored(rect.GetNode()) ? TopOf(group->GetRect()) : rect;
}

bool LaysOut(const Node& node) {
    return PeekEnabled<LayoutGroup>(node) != nullptr || PeekEnabled<SizeFitter>(node) != nullptr;
}

bool IsHidden(const Node& node) {
    const Ref<Canvas> canvas = node.GetInParents<Canvas>();
    return canvas && !canvas->IsShown();
}

int DepthOf(const Node& node) {
    return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0;
}

/// A group's members count for more than the picture behind them.
std::optional<SizeWish> ContentWish(const Node& node, Dimension dimension) {
    if (LayoutGroup* group = PeekEnabled<LayoutGroup>(node)) {
        return group->Wish(dimension);
    }
    // The first enabled element with a wish decides. A plain or sliced Image has none, so the
    // search passes on to the next component.
    for (Component* component : node.Components()) {
        auto* element = component->IsEnabled() ? dynamic_cast<Element*>(component) : nullptr;
        if (const auto wish = element != nullptr ? element->Wish(dimension) : std::nullopt) {
            return wish;
        }
    }
    return std::nullopt;
}

bool IsFitted(const Node& node, Dimension dimension) {
    const SizeFitter* fitter = PeekEnabled<SizeFitter>(node);
    return fitter != nullptr && fitter->Fits(dimension);
}

void ArrangeBelow(const Rect& rect, Dimension dimension) {
    if (LayoutGroup* group = PeekEnabled<LayoutGroup>(rect.GetNode())) {
        // Members are placed before their own groups are, because a nested group divides up the
        // length it has just been given.
        const std::vector<Rect*> members = group->Members();
        group->Arrange(members, dimension);
        for (const Rect* member : members) {
            ArrangeBelow(*member, dimension);
        }
    }
}

}  // namespace

void Layout::Invalidate(Rect& rect) {
    if (!rect.GetNode().IsActiveInTree()) {
        return;
    }

    Rect& top = TopOf(rect);
    // Without a group or a fitter at the top there is nothing to rebuild.
    if (!top.awaitsLayout && LaysOut(top.GetNode())) {
        top.awaitsLayout = true;
        Engine::Use<LayoutQueue>().pending.emplace_back(top);
    }
}

void Layout::RebuildNow(Rect& rect) {
    Canvases::Get().FitToScreen();
    Rebuild(TopOf(rect));

    rect.GetNode().Walk(Search::Active, [&](Node& node) {
        Rect* below = node.Peek<Rect>();
        // Only rectangles that are their own top: the others were placed by the rebuild of the top
        // above them.
        if (below != nullptr && below != &rect && LaysOut(node) && &TopOf(*below) == below) {
            Rebuild(*below);
        }
    });
}

void Layout::RebuildPending() {
    Canvases::Get().FitToScreen();

    LayoutQueue& queue = Engine::Use<LayoutQueue>();
    for (int round = 0; round < kMostRounds && !queue.pending.empty(); ++round) {
        // Takes the queue away first, so that what is invalidated during this round lands in the
        // next one. What remains after the last round waits for the next call.
        std::vector<Ref<Rect>> due = std::exchange(queue.pending, {});
        std::erase_if(due, [](const Ref<Rect>& rect) { return !rect; });
        // Outer rectangles go first, as they may resize those further in. Equal depths keep the
        // order in which they were queued.
        std::ranges::stable_sort(due, {}, [](const Ref<Rect>& rect) { return DepthOf(rect->GetNode()); });

        for (const Ref<Rect>& rect : due) {
            if (!rect->GetNode().IsActiveInTree()) {
                // Left set, the flag would stop Invalidate from queueing it once it is active
                // again.
                rect->awaitsLayout = false;
            } else if (rect->awaitsLayout && IsHidden(rect->GetNode())) {
                queue.hidden.push_back(rect);
            } else if (std::exchange(rect->awaitsLayout, false)) {
                // A flag that is already clear means that RebuildNow or an earlier entry has done
                // the work. The top is looked up afresh, as the tree may have changed since it was
                // queued.
                rect->Guard([&] { Rebuild(TopOf(*rect)); });
            }
        }
    }
}

SizeWish Layout::Measure(const Rect& rect, Dimension dimension) {
    const Node& node = rect.GetNode();
    const std::optional<float> own = rect.OwnLength(dimension);

    SizeWish wish;
    // A fitted length follows from the content, so it takes precedence over the rectangle's own
    // length and takes no share of spare room.
    if (IsFitted(node, dimension)) {
        wish = ContentWish(node, dimension).value_or(SizeWish());
        wish.flex = 0;
        wish.stretches = false;
    } else if (own) {
        wish = {.min = *own, .preferred = *own, .stretches = false};
    } else {
        // With no size and no content, a rectangle takes what is left, as it would fill a parent with no layout.
        wish = ContentWish(node, dimension).value_or(SizeWish{.flex = 1});
    }

    const LayoutItem* item = PeekEnabled<LayoutItem>(node);
    // Amended last, so that the item has its say over every kind of wish above.
    return item != nullptr ? item->Amend(wish, dimension) : wish;
}

void Layout::ResumeHidden() {
    LayoutQueue& queue = Engine::Use<LayoutQueue>();
    // Only queues them: the next RebuildPending does the work, and sets aside again those that are
    // still hidden.
    queue.pending.insert(queue.pending.end(), queue.hidden.begin(), queue.hidden.end());
    queue.hidden.clear();
}

void Layout::Rebuild(Rect& top) {
    // The flag keeps the sizes that are handed out here from asking for another run.
    top.awaitsLayout = true;
    // The width is finished for the whole tree before any height is measured, because wrapped text
    // and grids derive their height from it.
    for (const Dimension dimension : {kHorizontal, kVertical}) {
        // Only the top is fitted here; a member's length is handed out by its group.
        if (IsFitted(top.GetNode(), dimension)) {
            top.FitLength(dimension, Measure(top, dimension).preferred);
        }
        ArrangeBelow(top, dimension);
    }
    top.awaitsLayout = false;
}

}  // namespace vt

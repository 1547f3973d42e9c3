#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/text/Decimal.h"
#include "platform/scene/Component.h"

namespace vt {

class Camera;
class Rect;
class ScrollArea;
class Text;
struct StoreProduct;

/// The one way in which code puts text on a label: it sees to right-to-left text and to rich-text tags.
void SetText(Ref<Text> label, std::string_view text);

/// Switches a node, or a component's node. An empty handle is ignored.
void SetActiveIfNeeded(Ref<Node> node, bool active);

template <std::derived_from<Component> T>
void SetActiveIfNeeded(const Ref<T>& component, bool active) {
    if (component) {
        component->GetNode().SetActive(active);
    }
}

/// Puts a list at its top once the rows just drawn have settled: rows size their groups, and the groups the list, a
/// pass of layout each.
void ScrollToTopSettled(ScrollArea& scroll);

// Without a camera nothing counts as visible.
int CountCornersVisibleFrom(const Rect& rect, Ref<Camera> camera);
bool IsFullyVisibleFrom(const Rect& rect, Ref<Camera> camera);
/// Touching the edge of the screen is enough.
bool IsVisibleFrom(const Rect& rect, Ref<Camera> camera);

/// True when the item was added.
template <class T>
bool AddIfNotThere(std::vector<T>& list, const std::type_identity_t<T>& item) {
    const bool isNew = std::ranges::find(list, item) == list.end();
    if (isNew) {
        list.push_back(item);
    }
    return isNew;
}

/// "/Root/Child".
std::string GetPath(Ref<Node> node);

// Empty and 0 until the store has described the product.
std::string GetLocalizedPriceString(const StoreProduct& product);
Decimal GetLocalizedPrice(const StoreProduct& product);

}  // namespace vt

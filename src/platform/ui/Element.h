#pragma once

#include <optional>

#include "platform/ui/Rect.h"

namespace vt {

/// The room that something asks of a layout, in one dimension.
struct SizeWish {
    float min = 0;
    float preferred = 0;
    float flex = 0;         ///< its weight when spare room is shared out along a row or column
    bool stretches = true;  ///< whether it takes the whole breadth of a row or column
};

/// A component that works on its node's Rect.
class Element : public Component {
public:
    using Requires = Rect;

    Rect& GetRect() const;

    /// What the element's content needs, if it has any. A height is asked for once the width is settled.
    virtual std::optional<SizeWish> Wish(Dimension /*dimension*/) { return std::nullopt; }

protected:
    /// Tells a running element that its Rect has a new size or pivot. It must not change the tree.
    virtual void OnResized() {}

    /// Has the layouts that depend on this node run again before the frame is drawn.
    void InvalidateLayout() const;

private:
    friend class Rect;

    mutable Ref<Rect> rect;
};

/// The node's first T, unless that is missing or switched off.
template <class T>
T* PeekEnabled(const Node& node) {
    T* component = node.Peek<T>();
    return component != nullptr && component->IsEnabled() ? component : nullptr;
}

}  // namespace vt

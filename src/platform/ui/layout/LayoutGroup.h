#pragma once

#include <span>
#include <vector>

#include "platform/ui/layout/LayoutElement.h"

namespace vt {

/// Decides the places and sizes of its node's children: the base of Row, Column and Grid.
class LayoutGroup : public LayoutElement {
public:
    const Edges& Padding() const { return padding; }
    void SetPadding(const Edges& value) { Change(padding, value); }

    /// Where the members gather when they leave room.
    void SetAlign(Anchor value) { Change(align, value); }

    /// The active children that have a Rect and are not ignored.
    std::vector<Rect*> Members() const;
    virtual void Arrange(std::span<Rect* const> members, Dimension dimension) = 0;

protected:
    explicit LayoutGroup(Anchor align) : align(align) {}

    /// The length inside the padding.
    float Room(Dimension dimension) const;
    /// Where something of this length starts, from the left or top edge. What is too long spills right or down.
    float AlignedStart(Dimension dimension, float length) const;

private:
    VT_DESCRIBED;

    void OnChildrenChanged() override { InvalidateLayout(); }

    Edges padding;
    Anchor align;
};

}  // namespace vt

/*
 * Each late frame tests the watched rectangle against the screen. SetVisible hands a changed
 * answer to the gathered graphics. A new parent drops the canvas, so the next Clip gathers
 * everything again.
 */
#include "lobby/effects/MaskableParent.h"

#include <algorithm>
#include <cmath>

#include "lobby/widgets/OnScreen.h"
#include "platform/core/reflect/Describe.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Graphic.h"

namespace vt {

VT_CLASS(MaskableParent, Element, ReplacementTransform);

void MaskableParent::OnEnable() {
    FindReferences();
    Clip();
}

void MaskableParent::FindReferences() {
    canvas = GetNode().GetInParents<Canvas>();
    graphics = GetNode().GetAllInChildren<Graphic>(Search::All);
    // Culls everything first, so that the cached flag and the graphics agree before Clip compares.
    SetVisible(false);
}

void MaskableParent::Clip() {
    if (!canvas) {
        FindReferences();
    }
    if (!canvas || !canvas->IsEnabled()) {
        return;
    }

    const Rect& rect = ReplacementTransform ? *ReplacementTransform : GetRect();
    if (const bool isSeen = IsNearScreen(rect) && IsOnScreen(rect); isSeen != visible) {
        SetVisible(isSeen);
    }
}

// A canvas 1000 high and a row 200 high, at scale 1, give a reach of 700, wherever in the row its
// pivot lies.
bool MaskableParent::IsNearScreen(const Rect& rect) const {
    const Canvas& root = canvas->Root();
    const float reach = (root.GetRect().Height() / 2 + rect.Height()) * root.GetNode().Scale().y;
    return std::abs(rect.GetNode().Position().y - root.GetNode().Position().y) < reach;
}

void MaskableParent::SetVisible(bool value) {
    // A destroyed graphic empties its reference, so the list is gathered anew before use.
    if (std::ranges::any_of(graphics, [](const Ref<Graphic>& graphic) { return !graphic; })) {
        graphics = GetNode().GetAllInChildren<Graphic>(Search::All);
    }

    visible = value;
    for (const Ref<Graphic>& graphic : graphics) {
        graphic->SetCulled(!visible);
    }
}

}  // namespace vt

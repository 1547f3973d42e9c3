#pragma once

#include <vector>

#include "platform/ui/Element.h"

namespace vt {

class Canvas;
class Graphic;

/// Culls the graphics at and below its node while that is off the screen. It touches them only when that changes.
class MaskableParent final : public Element {
public:
    OptionalRef<Rect> ReplacementTransform;  ///< decides in place of the node's own rectangle

private:
    void OnEnable() override;
    void OnDisable() override { SetVisible(true); }
    void OnParentChanged() override { canvas = nullptr; }
    void OnLateFrame() override { Clip(); }

    void FindReferences();
    void Clip();
    bool IsNearScreen(const Rect& rect) const;
    void SetVisible(bool value);

    Ref<Canvas> canvas;
    std::vector<Ref<Graphic>> graphics;
    bool visible = false;
};

}  // namespace vt

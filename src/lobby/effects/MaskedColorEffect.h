#pragma once

#include "platform/ui/graphics/MeshEffect.h"

namespace vt {

class Canvas;
class Image;
class SimpleColor;

/// Gives a label a second colour where it lies over a bar, cutting through letters at the bar's end.
/// Nothing is drawn to the left of the bar.
class MaskedColorEffect final : public MeshEffect {
public:
    OptionalRef<Rect> mask;
    OptionalRef<Image> FillSourceMask;  ///< only its filled share of the mask's width counts
    Vec2 maskScale{1, 2};
    OptionalRef<SimpleColor> maskedColor;
    bool UpdateWhenMaskMoved = false;

    /// For whoever has changed a mask that is not watched.
    void Ping() const { InvalidateMesh(); }

    void Rewrite(FlatMesh& mesh) override;

private:
    void OnWake() override;
    void OnParentChanged() override { Ping(); }
    void OnFrame() override;

    /// In the mask's own space.
    Box2 FilledBox() const;
    float ToOwnX(Vec2 pointOfMask) const;

    Ref<Canvas> canvas;
    Box2 prevMaskRect;
    Vec3 prevMaskPosition;
};

}  // namespace vt

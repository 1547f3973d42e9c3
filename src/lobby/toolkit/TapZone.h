#pragma once

#include "platform/ui/graphics/Graphic.h"

namespace vt {

/// A ButtonEffect's invisible hit area. It grows while the button shrinks, so a finger at the edge stays on it.
class TapZone final : public Graphic {
public:
    /// Fills the parent, beneath its other children and outside its layout.
    void SetUpHitArea();
    void SetPressed(bool pressed, float scaleRatio);

private:
    void BuildMesh(FlatMesh&, float) override {}
};

}  // namespace vt

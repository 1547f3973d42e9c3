#pragma once

#include "platform/ui/graphics/Graphic.h"

namespace vt {

/// Takes touches and draws nothing.
class HitArea final : public Graphic {
public:
    Edges reach;  ///< how far beyond its Rect, so that a small icon is easy to hit

    Box2 HitBox() const override { return reach.Around(GetRect().Box()); }

private:
    void BuildMesh(FlatMesh&, float) override {}
};

}  // namespace vt

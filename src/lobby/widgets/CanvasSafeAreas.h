#pragma once

#include "platform/ui/Element.h"

namespace vt {

/// Shrinks a Rect that fills the screen so that it clears the notch and the system bar. It does so once.
class CanvasSafeAreas : public Element {
public:
    float TopBorderOffset = 0;
    float BottomBorderOffset = 0;
    bool IgnoreTopOffset = false;

    static bool HasSafeAreas();
    void Apply();

private:
    struct Margins {
        float top, bottom;
    };

    void OnStart() override { Apply(); }
    void OnResized() override { Apply(); }

    Margins MarginsFor(float canvasHeight) const;

    bool applied = false;
};

}  // namespace vt

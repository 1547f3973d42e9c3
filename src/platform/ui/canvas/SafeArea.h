#pragma once

#include "platform/ui/Element.h"

namespace vt {

/// Keeps a Rect that would fill the screen clear of notches and system bars.
class SafeArea final : public Element {
private:
    void OnEnable() override { Fit(); }
    void OnLateFrame() override { Fit(); }

    void Fit();
};

}  // namespace vt

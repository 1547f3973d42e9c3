#pragma once

#include "platform/ui/Element.h"

namespace vt {

/// Lets the phone's back key press the page's own back arrow that it sits on, as players expect of a page that is no
/// popup. Popups come first: while one shows, or showed in the frame before (its closing may have run first in this
/// frame), the key is theirs. A button that is switched off or off the screen is left alone.
class BackKey final : public Element {
private:
    void OnFrame() override;
    bool Pressable() const;

    int lastFrameWithoutPopup = -1;
};

}  // namespace vt

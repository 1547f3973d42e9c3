#pragma once

#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"

namespace vt {

class Image;

/// Darkens the lobby behind a full-screen popup that does not cover it.
class MaskingOverlay : public MPBehaviour {
public:
    Ref<Image> Overlay;
    OptionalRef<Image> StrongOverlay;
    Singleton<MaskingOverlay> singleton;

    void ShowMask(bool strong);
    void Hide();
};

}  // namespace vt

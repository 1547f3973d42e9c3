#pragma once

#include "platform/scene/Component.h"

namespace vt {

class RawImage;

/// Shows the shared picture of the menus' 3D view, as soon as there is one.
class AssignRenderTexture final : public Component {
public:
    Ref<RawImage> image;

private:
    void OnStart() override { StartRoutine(AssignWhenReady()); }

    Routine AssignWhenReady() const;
};

}  // namespace vt

#pragma once

#include "platform/scene/Ref.h"

namespace vt {

class Camera;

/// Follows the main camera. A listener registers with Game, and unregisters before it goes.
class MainCameraChangable {
public:
    virtual ~MainCameraChangable() = default;

    virtual void MainCameraChanged(Ref<Camera> camera) = 0;
};

}  // namespace vt

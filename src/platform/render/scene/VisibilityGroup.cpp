/*
 * Tests each watched sphere against the camera's frustum in the late step, and raises onChanged
 * only when the result differs from the one stored.
 */
#include "platform/render/scene/VisibilityGroup.h"

#include <limits>
#include <utility>

#include "platform/core/reflect/Describe.h"
#include "platform/render/scene/Camera.h"

namespace vt {

VT_CLASS(VisibilityGroup, Component, camera);

size_t VisibilityGroup::Add(Sphere sphere) {
    watched.push_back({sphere});
    return watched.size() - 1;
}

int VisibilityGroup::StepOrder() const {
    return std::numeric_limits<int>::max();
}

void VisibilityGroup::OnLateFrame() {
    if (!camera) {
        return;
    }

    const Frustum view = camera->ViewFrustum();
    // By index, because a listener may add or clear spheres.
    for (size_t i = 0; i < watched.size(); ++i) {
        const bool isVisible = view.OverlapsSphere(watched[i].sphere.center, watched[i].sphere.radius);
        // The new state is stored before the listener runs, because the listener may clear or
        // reallocate the list.
        if (std::exchange(watched[i].isVisible, isVisible) != isVisible) {
            onChanged({i, isVisible});
        }
    }
}

}  // namespace vt

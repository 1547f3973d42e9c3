#include "rendering/ShadowVolume.h"

#include "lobby/PopupDebugs.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/scene/Camera.h"

namespace vt {
namespace {

constexpr int kFilmingResolution = 4096;

}  // namespace

VT_CLASS(ShadowVolume, Component, NearBottom, FarTop, Resolution);

void ShadowVolume::OnLateFrame() {
    const ShadowVolume& volume = ReplacementVolume ? *ReplacementVolume : *this;
    if (const Ref<Camera> camera = GetNode().Get<Camera>()) {
        camera->shadowRange = {volume.NearBottom, volume.FarTop};
        camera->shadowResolution = PopupDebugs::DrivingUIShown ? volume.Resolution : kFilmingResolution;
    }
}

}  // namespace vt

#include "rendering/ShadowVolume.h"

#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "lobby/PopupDebugs.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/scene/Camera.h"

namespace vt {
namespace {

constexpr int kFilmingResolution = 4096;
/// The reduced quality keeps the shadows of the nearer half of the stretch, at the same sharpness, in a map of a
/// quarter of the texels: the far half shows little of the screen, and a smaller map is drawn and read for less. What
/// lies beyond is drawn without the shadows' work.
constexpr float kReducedReach = 0.5f;
constexpr int kReducedResolutionDivisor = 2;

bool IsReducedQuality() {
    return Game::lowImportantData && Game::lowImportantData->ReducedQuality;
}

}  // namespace

VT_CLASS(ShadowVolume, Component, NearBottom, FarTop, Resolution);

void ShadowVolume::OnLateFrame() {
    const ShadowVolume& volume = ReplacementVolume ? *ReplacementVolume : *this;
    const Ref<Camera> camera = GetNode().Get<Camera>();
    if (!camera) {
        return;
    }

    ShadowRange range{volume.NearBottom, volume.FarTop};
    int resolution = volume.Resolution;
    if (!PopupDebugs::DrivingUIShown) {
        resolution = kFilmingResolution;
    } else if (IsReducedQuality()) {
        range.to = range.from + (range.to - range.from) * kReducedReach;
        range.spareBeyond = true;
        resolution /= kReducedResolutionDivisor;
    }
    camera->shadowRange = range;
    camera->shadowResolution = resolution;
}

}  // namespace vt

#include "platform/render/draw/CameraView.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/math/Scalar.h"
#include "platform/core/math/Vector.h"
#include "platform/render/draw/Stage.h"
#include "platform/render/material/Material.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/Light.h"

namespace vt {
namespace {

/// How far towards the sun, beyond what is in view, things still throw their shadows into it. In scene units.
constexpr float kCasterReach = 150;
constexpr float kStepTexels = 32;
constexpr float kLeastStepsAcross = 8;
constexpr float kShadowLiftTexels = 1.5f;
constexpr float kShadowFadeShare = 0.2f;
constexpr float kRadiusStepsPerDoubling = 8;
/// The view widens with distance, so the tightest sphere lies nearer to its far end.
constexpr float kSphereCenterShare = 0.7f;

struct Sphere {
    Vec3 center;
    float radius = 0;
};

struct SunMap {
    Mat4 worldToClip;
    float texelSize = 0;  ///< in scene units
};

/// The corners of the part of the view that shows shadows.
std::vector<Vec3> CornersOf(const Camera& camera, ShadowRange range) {
    std::vector<Vec3> corners;
    for (const float distance : {range.from, range.to}) {
        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            corners.push_back(camera.ViewportToWorld({corner, distance}));
        }
    }
    return corners;
}

/// Unlike a box, a sphere keeps its size as the camera turns, so the edges of shadows do not crawl.
Sphere SphereAround(const Camera& camera, ShadowRange range) {
    const std::vector<Vec3> corners = CornersOf(camera, range);
    Sphere sphere;
    sphere.center = camera.ViewportToWorld({0.5f, 0.5f, Lerp(range.from, range.to, kSphereCenterShare)});
    for (const Vec3& corner : corners) {
        sphere.radius = std::max(sphere.radius, glm::distance(corner, sphere.center));
    }

    sphere.radius = std::exp2(std::ceil(std::log2(sphere.radius) * kRadiusStepsPerDoubling) / kRadiusStepsPerDoubling);
    return sphere;
}

/// The map moves in steps of many texels, so that a map of what stands still can be kept between steps, and widens by
/// a step so as to cover the sphere wherever it lies within one. A step is a whole number of texels, so that shadows
/// stand still while the camera travels.
SunMap SunMapAround(Quat sunRotation, Sphere sphere, int resolution) {
    const float stepTexels = std::min(kStepTexels, resolution / kLeastStepsAcross);
    const float radius = sphere.radius / (1 - 2 * stepTexels / resolution);
    const float step = stepTexels * 2 * radius / resolution;

    const Quat worldToSun = glm::conjugate(sunRotation);
    const Vec3 center = glm::round(worldToSun * sphere.center / step) * step;
    const Vec3 min = center - radius;
    const Vec3 max = center + radius;
    return {glm::ortho(min.x, max.x, min.y, max.y, min.z - kCasterReach, max.z) * glm::mat4_cast(worldToSun),
            step / stepTexels};
}

bool ShowsShadows(const DrawList::Item& item) {
    const Shader* shader = item.material != nullptr ? item.material->shader.Get() : nullptr;
    return item.placement.receivesShadows && shader != nullptr && shader->BitOf(Shader::kShadows) != 0;
}

Mat4 ClipToTexture() {
    return glm::scale(glm::translate(Mat4(), Vec3(0.5f)), Vec3(0.5f));
}

}  // namespace

CameraView::CameraView(const Stage& stage, const Camera& camera) : stage(stage), camera(camera), sun(FindSun()) {
    DescribeCamera();
    DescribeLighting();
}

void CameraView::DrawInto(const RenderTexture* target) {
    DrawList list(&camera, pass.worldToClip);
    if (const ShadowRange range = ShadowRangeNow(); range.spareBeyond) {
        list.EndShadowsAt(range.to);
    }
    for (Drawable* drawable : stage.drawables) {
        drawable->DrawInCamera(list);
    }
    const std::vector<DrawList::Item>& items = list.Sorted();

    if (stage.quality.shadows && sun != nullptr && sun->castShadows && std::ranges::any_of(items, ShowsShadows)) {
        DrawShadowMap();
    }

    Gpu& gpu = *Gpu::Current();
    pass.target = target;
    gpu.Begin(pass);

    // The sky comes after the opaque things, so that it is worked out only where it shows.
    const auto firstBlended = std::ranges::partition_point(items, &DrawList::Item::IsOpaque);
    gpu.Draw({items.begin(), firstBlended});
    if (camera.clear == Camera::Clear::Sky && stage.lighting.sky) {
        gpu.Fill(*stage.lighting.sky, {});
    }
    gpu.Draw({firstBlended, items.end()});
}

const Light* CameraView::FindSun() const {
    if (const Light* chosen = stage.lighting.sun.Get(); chosen != nullptr && chosen->IsRunning()) {
        return chosen;
    }
    const auto found = std::ranges::find_if(stage.lights, [&](const Ref<Light>& light) {
        return light->kind == Light::Kind::Sun && camera.layers.Has(light->GetNode().Layer());
    });
    return found != stage.lights.end() ? found->Get() : nullptr;
}

void CameraView::DescribeCamera() {
    if (camera.WipesColor()) {
        pass.clearColor = camera.background;
    }
    pass.clearsDepth = camera.clear != Camera::Clear::Nothing;
    pass.worldToClip = camera.WorldToClip();

    pass.values.matrices["uClipToWorld"] = glm::inverse(pass.worldToClip);
    pass.values.vectors["uCameraPosition"] = Vec4(camera.GetNode().Position(), 1);
    pass.values.vectors["uCameraForward"] = Vec4(camera.GetNode().Forward(), 0);
}

void CameraView::DescribeLighting() {
    ShaderValues& values = pass.values;
    for (const Vec3& term : stage.lighting.ambient.terms) {
        values.arrays["uAmbient"].emplace_back(term, 0);
    }

    if (sun != nullptr) {
        values.vectors["uTowardsSun"] = Vec4(-sun->GetNode().Forward(), 0);
        values.colors["uSunColor"] = sun->color * sun->intensity;
    }

    if (const Fog& fog = stage.lighting.fog; fog.enabled) {
        values.SetKeyword(Shader::kFog, true);
        values.colors["uFogColor"] = fog.color;
        values.vectors["uFogRange"] = {fog.start, 1 / std::max(fog.end - fog.start, kNegligibleLength), 0, 0};
    }
}

ShadowRange CameraView::ShadowRangeNow() const {
    if (!stage.quality.shadows || sun == nullptr || !sun->castShadows) {
        return {};
    }
    ShadowRange range = camera.shadowRange.value_or(ShadowRange{camera.nearPlane, camera.farPlane});
    range.to = std::min({range.to, camera.farPlane, stage.quality.shadowDistance});
    return range.to > range.from ? range : ShadowRange{};
}

void CameraView::DrawShadowMap() {
    const ShadowRange range = ShadowRangeNow();
    if (range.to <= range.from) {
        return;
    }

    const std::optional<ShadowArea>& area = camera.shadowArea;
    if (area && !(area->radius > 0)) {
        return;
    }
    const Sphere sphere = area ? Sphere{area->center, area->radius} : SphereAround(camera, range);
    const auto [worldToClip, texelSize] = SunMapAround(sun->GetNode().Rotation(), sphere, camera.shadowResolution);

    // All that may throw a shadow into the map, wherever in it the view lies, for the still ones to be kept.
    DrawList list(&camera, worldToClip);
    for (Drawable* drawable : stage.drawables) {
        drawable->DrawShadow(list);
    }
    const std::vector<DrawList::Item>& items = list.Sorted();
    const std::span casters(items.begin(), std::ranges::partition_point(items, &DrawList::Item::IsOpaque));
    if (casters.empty()) {
        return;
    }
    Gpu::Current()->DrawShadowMap(camera.shadowResolution, worldToClip, casters);

    ShaderValues& values = pass.values;
    values.SetKeyword(Shader::kShadows, true);
    values.matrices["uWorldToShadow"] = ClipToTexture() * worldToClip;
    values.numbers["uShadowStrength"] = sun->shadowStrength;
    values.numbers["uShadowLift"] = texelSize * kShadowLiftTexels;
    values.vectors["uShadowFade"] = {range.to, 1 / ((range.to - range.from) * kShadowFadeShare), 0, 0};
}

}  // namespace vt

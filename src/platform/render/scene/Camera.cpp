/*
 * Converts between the world, a camera's viewport and its pixels, and keeps the stage's list of
 * running cameras. HalfSpanAt is the common ground: the projection and both directions of the
 * viewport conversion scale by it, and all of them apply the lens shift, so they have to change
 * together. The screen versions only multiply or divide by the pixel size.
 */
#include "platform/render/scene/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/math/Vector.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/Screen.h"
#include "platform/render/draw/Stage.h"
#include "platform/render/material/Material.h"
#include "platform/render/texture/RenderTexture.h"

namespace vt {

VT_ENUM(Camera::Clear, Sky, Color, Depth, Nothing);
VT_RECORD(ShadowRange, from, to, spareBeyond);
VT_CLASS(Camera, Component, orthographic, fieldOfView, orthographicSize, nearPlane, farPlane, lensShift, layers, clear,
         background, order, target, effect, shadowRange, shadowResolution);

std::vector<Ref<Camera>> Camera::All() {
    // Sorting works on a copy and leaves the stage's list alone. Being stable, it keeps cameras of
    // equal order as the stage lists them.
    std::vector<Ref<Camera>> all = Stage::Get().cameras;
    std::ranges::stable_sort(all, {}, [](const Ref<Camera>& camera) { return camera->order; });
    return all;
}

Ref<Camera> Camera::Tagged(std::string_view tag) {
    const std::vector<Ref<Camera>>& running = Stage::Get().cameras;
    const auto found =
        std::ranges::find_if(running, [&](const auto& camera) { return camera->GetNode().Tag() == tag; });
    return found != running.end() ? *found : Ref<Camera>();
}

void Camera::RenderNow() {
    Stage::Get().DrawToTexture(*this);
}

Vec2 Camera::PixelSize() const {
    return target ? target->Size() : Screen::Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Mat4 Camera::WorldToView() const {
    // The conjugate of a unit quaternion is its inverse, so this undoes the node's position first
    // and then its turn, without its scale.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetNode().Rotation())), -GetNode().Position());
}

Mat4 Camera::Projection() const {
    const Vec2 halfSpan = HalfSpanAt(nearPlane);
    const Vec2 min = (lensShift - 1.f) * halfSpan;
    const Vec2 max = (lensShift + 1.f) * halfSpan;
    if (orthographic) {
        return glm::ortho(min.x, max.x, min.y, max.y, nearPlane, farPlane);
    }
    // Moving clip space after the perspective shifts the picture by the same share at every depth,
    // since the offset is multiplied by w and divided by it again.
    return glm::translate(Mat4(), Vec3(-lensShift, 0)) *
           glm::perspective(ToRadians(fieldOfView), Aspect(), nearPlane, farPlane);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = GetNode().DirectionToLocal(point - GetNode().Position());
    const Vec2 halfSpan = HalfSpanAt(seen.z);
    // With a 90 degree view and no shift, a point 10 ahead and 5 up has a half span of 10, so it
    // lands at 0.5 from the middle, which is 0.75 in the viewport. In the plane of a perspective
    // camera the span is 0, and the middle stands in for a division by zero.
    const Vec2 fromMiddle = halfSpan.y != 0 ? Vec2(seen) / halfSpan - lensShift : Vec2();
    return {(fromMiddle + 1.f) / 2.f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec2 offAxis = (Vec2(point) * 2.f - 1.f + lensShift) * HalfSpanAt(point.z);
    return GetNode().Position() + GetNode().DirectionToWorld({offAxis, point.z});
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(point / Vec3(PixelSize(), 1));
}

Ray Camera::ViewportRay(Vec2 point) const {
    const Vec3 origin = ViewportToWorld({point, nearPlane});
    // Aiming at the same viewport point on the far plane suits both projections: the rays fan out
    // in perspective and run parallel in an orthographic view.
    return {origin, Normalized(ViewportToWorld({point, farPlane}) - origin)};
}

void Camera::OnEnable() {
    Stage::Get().cameras.emplace_back(this);
}

void Camera::OnDisable() {
    Stage::Get().RemoveCamera(*this);
}

Vec2 Camera::HalfSpanAt(float distance) const {
    const float halfHeight = orthographic ? orthographicSize : std::tan(ToRadians(fieldOfView) / 2) * distance;
    return {halfHeight * Aspect(), halfHeight};
}

}  // namespace vt

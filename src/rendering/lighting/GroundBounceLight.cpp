/*
 * Samples the ground's texture over the area that the main camera sees, and publishes the colours
 * to the shaders as a grid with its placement. Each late frame casts rays through the view's
 * corners to find a box of ground, casts down at two corners of that box for texture coordinates,
 * and reads the ground and cloud textures at the grid's points. Where the rays find no usable
 * ground, the earlier box, coordinates and placement stay in force. CleanUp publishes a dark grid
 * instead, and ReApplyLast runs the step again for the light that last sampled the ground.
 */
#include "rendering/lighting/GroundBounceLight.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/controller/Game.h"
#include "platform/core/math/Vector.h"
#include "platform/core/reflect/Describe.h"
#include "platform/physics/Physics.h"
#include "platform/render/Graphics.h"
#include "platform/render/material/Material.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/Renderer.h"
#include "platform/render/texture/Texture.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace vt {
namespace {

constexpr float kRayMetres = 2000;
constexpr float kCornerRayHeightMetres = 100;
constexpr float kViewMargin = 1.1f;
constexpr float kLeastSizeMetres = 0.0001f;
constexpr Color kDarkGround{0, 0, 0, 1};
constexpr Vec4 kNeutralParams{0, 0, 1, 1};
constexpr int kColumns = GroundBounceLight::screenPointsW;
constexpr int kRows = GroundBounceLight::screenPointsH;

/// A colour as the shaders read it: its bytes in a word, red lowest, carried in a float's bits.
float PackedColor(Color color) {
    // Red 255, green 128, blue 0 and alpha 255 give the word 0xFF0080FF. The float is only a
    // carrier: arithmetic on it would spoil the bytes.
    const ColorBytes bytes = color.ToBytes();
    return std::bit_cast<float>(uint32_t{bytes.r} | uint32_t{bytes.g} << 8 | uint32_t{bytes.b} << 16 |
                                uint32_t{bytes.a} << 24);
}

/// Publishes the colours of the grid's points. Each cell carries its own point's and those of the next along, the next
/// row's and the next along from that, which a vertex in it blends.
void Publish(const std::vector<Color>& points) {
    std::vector<float> words(points.size());
    std::ranges::transform(points, words.begin(), PackedColor);
    const auto at = [&](int column, int row) {
        // Past the last column or row the edge point is repeated, so the indices stay within the
        // grid: column 11 of row 17 is word 215, the last of 216.
        return words[std::min(column, kColumns - 1) + kColumns * std::min(row, kRows - 1)];
    };

    std::vector<Vec4>& cells = Graphics::Globals().arrays["_GroundBounceLight"];
    cells.resize(points.size());
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            cells[column + kColumns * row] = {at(column, row), at(column + 1, row), at(column, row + 1),
                                              at(column + 1, row + 1)};
        }
    }
}

std::vector<Color> DarkGrid() {
    return std::vector<Color>(size_t{kColumns} * kRows, kDarkGround);
}

// Only the one layer is tested, so cars and scenery on other layers do not stop the ray.
std::optional<CastHit> CastAtGround(Vec3 origin, Vec3 direction) {
    return Physics::CastRay(origin, direction, kRayMetres, LayerMask::Of(Layers::Named("GroundBounceLight")));
}

}  // namespace

VT_CLASS(GroundBounceLight, Component, Disabled, MainLightMask, MainLightMaskMovement, LightOverflow, LightOverburn,
         LightAngle);

void GroundBounceLight::CleanUp() {
    Publish(DarkGrid());
    Graphics::Globals().vectors["_GroundBounceLightParams"] = kNeutralParams;
    Graphics::Globals().vectors["_GroundBounceLightParams2"] = kNeutralParams;
}

void GroundBounceLight::ReApplyLast() {
    // The whole step runs again because CleanUp has overwritten the published grid, of which no
    // copy is kept. A light that no longer runs is passed over.
    if (lastAppliedBounceLight && lastAppliedBounceLight->IsRunning()) {
        lastAppliedBounceLight->OnLateFrame();
    }
}

void GroundBounceLight::OnWake() {
    if (const Ref<Renderer> renderer = GetNode().Get<Renderer>()) {
        renderer->SetEnabled(false);
        if (const Ref<Material> ground = renderer->MaterialAt(0)) {
            tex = ground->TextureOf(Material::kMainTexture);
        }
        if (const Ref<Material> clouds = renderer->MaterialAt(1)) {
            const Vec4 tiling = clouds->VectorOf("_Tiling");
            cloudTex = clouds->TextureOf(Material::kMainTexture);
            cloudTexScale = {tiling.x, tiling.y};
            // Only a starting value: the late step moves the offset on by MainLightMaskMovement
            // while clouds count.
            cloudTexOffset = {tiling.z, tiling.w};
        }
    }
    if (!tex) {
        SetEnabled(false);
    }
}

void GroundBounceLight::OnLateFrame() {
    // Only drawing reads the grid, and a game with no window draws nothing.
    if (!Graphics::CanDraw()) {
        return;
    }
    // Starting dark means that a missing camera or the Disabled flag publishes ground without
    // light, rather than leaving the last colours standing.
    std::vector<Color> points = DarkGrid();
    if (const Ref<Camera> camera = Game::MainCamera(); camera && tex && !Disabled) {
        if (HasClouds()) {
            cloudTexOffset += MainLightMaskMovement * Time::Delta();
        }
        // The order matters: the corners are found from the box set here, and the grid is sampled
        // between those corners.
        FindGroundInView(*camera);
        FindCorners();
        SampleGrid(points);
        lastAppliedBounceLight = this;
    }
    Publish(points);
    PublishPlacement();
}

void GroundBounceLight::FindGroundInView(const Camera& camera) {
    std::optional<Bounds> seen;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        const Ray ray = camera.ViewportRay(corner);
        // A corner that looks at the sky hits nothing and is left out, so the box spans only the
        // hits there are.
        if (const auto hit = CastAtGround(ray.origin, ray.direction)) {
            // The first hit starts the box as a point. A box begun at the origin would stretch to
            // take that in as well.
            seen = seen.value_or(Bounds{hit->point, {}});
            seen->Enclose(hit->point);
        }
    }
    // A single hit makes a box without size, which is turned down in favour of the last good one.
    if (seen && !Approximately(seen->halfSize, Vec3())) {
        camGB = {seen->center, seen->halfSize * kViewMargin};
    }
}

void GroundBounceLight::FindCorners() {
    const Vec3 lift = kUp * kCornerRayHeightMetres;
    // Both rays must hit before either coordinate is stored, so that the two corners come from the
    // same box.
    if (const auto least = CastAtGround(camGB.Min() + lift, -kUp)) {
        if (const auto most = CastAtGround(camGB.Max() + lift, -kUp)) {
            blUV = least->uv;
            trUV = most->uv;
        }
    }

    // A box too thin along x or z keeps the old placement, which avoids dividing by nearly
    // nothing. With a least x of -20 and a size of 40, the factor is 0.025, and x = 0 lies at 20 *
    // 0.025 = 0.5 of the width.
    if (const Vec3 size = camGB.Size(); size.x > kLeastSizeMetres && size.z > kLeastSizeMetres) {
        bltrPos = {camGB.Min().x, camGB.Min().z, 1 / size.x, 1 / size.z};
    }
}

void GroundBounceLight::SampleGrid(std::vector<Color>& points) const {
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Assumes that the texture runs evenly along the ground's x and z, since only two
            // corners are known. Column 6 of 12 is halfway; the last, 11, is at 11/12, so the far
            // edge itself is not sampled.
            const Vec2 uv = blUV + (trUV - blUV) * Vec2(column, row) / Vec2(kColumns, kRows);
            // The alpha carries sunshine, not opacity: a cloud red of 0.25 leaves 0.75, and
            // without clouds it is 1.
            const float sunshine = HasClouds() ? 1 - cloudTex->Sample(cloudTexOffset + cloudTexScale * uv).r : 1;
            points[column + kColumns * row] = tex->Sample(uv).WithAlpha(sunshine);
        }
    }
}

void GroundBounceLight::PublishPlacement() const {
    ShaderValues& globals = Graphics::Globals();
    globals.vectors["_GroundBounceLightParams"] = bltrPos;
    // The grid holds the texture's colours as they are, in bytes; the factor on them comes with the wrap's.
    globals.vectors["_GroundBounceLightParams2"] = {LightOverflow, GetNode().Position().y, LightAngle,
                                                    LightOverburn / (LightOverflow + 1)};
}

const bool GroundBounceLight::forgotten = Engine::RestoreAtEnd(lastAppliedBounceLight);

}  // namespace vt

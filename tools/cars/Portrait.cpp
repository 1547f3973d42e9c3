/*
 * Draws a car in software, with a depth buffer of samples finer than the final pixels. The
 * constructor builds the model and the ground, fits the view to the car and then draws every
 * facet, keeping the nearest surface at each sample. Card and LiveryMap only read those samples,
 * so both show the same view. Samples point at facets in the model and at the ground, so neither
 * may change after drawing.
 */
#include "tools/cars/Portrait.h"

#include <algorithm>
#include <cmath>

#include "car/model/CarSurface.h"
#include "car/model/CardView.h"
#include "car/model/Coachwork.h"
#include "platform/core/math/Scalar.h"

namespace vt {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 300;
constexpr int kSamplesAcross = 2;
constexpr Vec2 kCanvas{kWidth * kSamplesAcross, kHeight* kSamplesAcross};
constexpr Vec2 kFilledShare{0.88f, 0.84f};

const Vec3 kAhead = glm::normalize(kCardLookAt - kCardEye);
const Vec3 kAcross = glm::normalize(glm::cross(kUp, kAhead));
// Needs no normalising, being the product of two perpendicular unit vectors.
const Vec3 kAbove = glm::cross(kAhead, kAcross);
const Vec3 kTowardsSun = glm::normalize(Vec3(0.5f, 0.85f, 0.12f));
// Halfway between the direction of a second light and the way back to the viewer: a surface with
// this normal mirrors that light into the eye.
const Vec3 kGlintNormal = glm::normalize(glm::normalize(Vec3(-0.2f, 1, 0.1f)) - kAhead);

constexpr float kShadowBlurMetres = 0.3f;
constexpr float kShadowAlpha = 0.55f;
// Twelve bits for each coordinate, which LiveryMap splits into eight and four.
constexpr int kMapSteps = 4096;

// Twice the signed area of the triangle that the two vectors span.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

Portrait::Portrait(const CarLook& look)
    : look(look), model(Coachwork::Whole(look)), samples(static_cast<size_t>(kCanvas.x * kCanvas.y)) {
    const float x = look.width / 2 + kShadowBlurMetres;
    const float z = look.length / 2 + kShadowBlurMetres;
    ground = {{{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}}, kUp};

    // Must come before any drawing, since Project uses the zoom and origin set here. The ground
    // isn't measured, so the shadow doesn't make the car smaller.
    Frame();
    for (const Facet& facet : model.All()) {
        Draw(facet);
    }
    Draw(ground);
}

Vec3 Portrait::Project(Vec3 point) const {
    const Vec3 seen = point - kCardEye;
    // Points have to lie in front of the eye, or this would be infinite or negative.
    const float nearness = 1 / glm::dot(seen, kAhead);
    return {origin + Vec2(glm::dot(seen, kAcross), -glm::dot(seen, kAbove)) * nearness * zoom, nearness};
}

void Portrait::Frame() {
    Vec2 least(1);
    Vec2 most(-1);
    for (const Facet& facet : model.All()) {
        for (const Vec3& corner : facet.corners) {
            least = glm::min(least, Vec2(Project(corner)));
            most = glm::max(most, Vec2(Project(corner)));
        }
    }
    // The tighter direction decides: bounds of 0.8 by 0.4 allow 1056 across and 1260 down, so the
    // zoom is 1056 and the car keeps its proportions.
    const Vec2 fit = kCanvas * kFilledShare / (most - least);
    zoom = std::min(fit.x, fit.y);
    origin = kCanvas * Vec2(0.5f, 0.47f) - (least + most) / 2.f * zoom;
}

void Portrait::Draw(const Facet& facet) {
    // A fan around the first corner, right for convex facets: four corners give 0-1-2 and 0-2-3.
    for (size_t i = 2; i < facet.corners.size(); ++i) {
        DrawTriangle(facet, facet.corners[0], facet.corners[i - 1], facet.corners[i]);
    }
}

void Portrait::DrawTriangle(const Facet& facet, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 p = Project(a);
    const Vec3 q = Project(b);
    const Vec3 r = Project(c);
    const float area = Cross(q - p, r - p);
    // Drops triangles that face away or are seen edge on, which also keeps the division by the
    // area valid.
    if (area <= 0) {
        return;
    }

    const glm::ivec2 first = glm::max(Vec2(glm::min(p, glm::min(q, r))), Vec2());
    const glm::ivec2 last = glm::min(Vec2(glm::max(p, glm::max(q, r))), kCanvas - 1.f);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec3 at{x + 0.5f, y + 0.5f, 0};
            const Vec3 shares{Cross(q - at, r - at), Cross(r - at, p - at), Cross(p - at, q - at)};
            if (shares.x < 0 || shares.y < 0 || shares.z < 0) {
                continue;
            }

            // Weighting by nearness corrects for perspective. Midway on screen between nearness
            // 0.25 and 0.125, the weights are 0.125 and 0.0625, so the point is two thirds the
            // nearer corner.
            const Vec3 weights = shares * Vec3(p.z, q.z, r.z) / area;
            const float nearness = weights.x + weights.y + weights.z;
            if (Sample& sample = samples[y * kWidth * kSamplesAcross + x]; nearness > sample.nearness) {
                sample = {&facet, (a * weights.x + b * weights.y + c * weights.z) / nearness, nearness};
            }
        }
    }
}

float Portrait::LightOn(const Sample& sample) const {
    const Facet& facet = *sample.facet;
    if (Glows(facet.finish)) {
        return 1;
    }
    const float light = 0.66f + 0.42f * std::max(glm::dot(facet.normal, kTowardsSun), 0.f);
    return light * ShadeAt(look, facet.finish, sample.point);
}

Color Portrait::ColorAt(const Sample& sample) const {
    // The fade runs 0.48 metres inwards from the ground's edge, from nothing to full shadow, and
    // so ends 0.18 metres inside the car's outline.
    if (sample.facet == &ground) {
        const Vec2 inside = (glm::abs(Vec2(ground.corners[0].x, ground.corners[0].z)) -
                             glm::abs(Vec2(sample.point.x, sample.point.z))) /
                            (kShadowBlurMetres * 1.6f);
        const Vec2 depth = glm::smoothstep(0.f, 1.f, inside);
        return kBlack.WithAlpha(kShadowAlpha * depth.x * depth.y);
    }

    const Color lit = ColorOf(look, sample.facet->finish) * LightOn(sample);
    // No glint below a cosine of 0.8; at 0.9 the cube leaves 2.5 percent white, and at 1 it is 20
    // percent.
    const float facing = Clamp01((glm::dot(sample.facet->normal, kGlintNormal) - 0.8f) / 0.2f);
    return Lerp(lit, kWhite, TakesLivery(sample.facet->finish) ? 0.2f * facing * facing * facing : 0).WithAlpha(1);
}

Picture Portrait::Card() const {
    Picture card = Picture::Filled(kWidth * kSamplesAcross, kHeight * kSamplesAcross, kTransparent.ToBytes());
    for (int i = 0; i < std::ssize(samples); ++i) {
        if (samples[i].facet != nullptr) {
            card.Set(i % card.width, i / card.width, ColorAt(samples[i]).ToBytes());
        }
    }
    return card.Shrunk(kWidth, kHeight);
}

Picture Portrait::LiveryMap() const {
    Picture map = Picture::Filled(kWidth, kHeight, kTransparent.ToBytes());
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Takes the top left sample of each pixel's block, as livery positions can't be
            // blended across surfaces. Pixel (3, 1) reads sample 1926, which is column 6 of row 2.
            const Sample& sample = samples[(y * kWidth * kSamplesAcross + x) * kSamplesAcross];
            if (sample.facet == nullptr || sample.facet == &ground || !TakesLivery(sample.facet->finish)) {
                continue;
            }

            // For u = 0.5 and v = 0 this is 2047 and 0: red 127, green 0, and blue 15 * 16 + 0 =
            // 240.
            const glm::ivec2 uv =
                glm::clamp(LiveryUvAt(look, *sample.facet, sample.point), 0.f, 1.f) * (kMapSteps - 1.f);
            map.Set(
                x, y,
                {static_cast<uint8_t>(uv.x / 16), static_cast<uint8_t>(uv.y / 16),
                 static_cast<uint8_t>(uv.x % 16 * 16 + uv.y % 16), kWhite.WithAlpha(LightOn(sample) / 2).ToBytes().a});
        }
    }
    return map;
}

}  // namespace vt

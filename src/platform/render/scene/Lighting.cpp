/*
 * Builds the ambient light as nine coloured terms and evaluates them for a normal. The response of
 * a matt surface is multiplied in when a light is added, so LightOn is a plain weighted sum.
 */
#include "platform/render/scene/Lighting.h"

#include <numeric>

#include "platform/core/reflect/Describe.h"

namespace vt {
namespace {

using Weights = std::array<float, 9>;

/// Each harmonic's squared scale, times the share of its band in the light that a matt surface gathers.
constexpr Weights kMattResponse{1 / 4.f,   1 / 2.f,   1 / 2.f,  1 / 2.f,  15 / 16.f,
                                15 / 16.f, 15 / 16.f, 5 / 64.f, 15 / 64.f};

Weights Harmonics(Vec3 d) {
    return {1, d.x, d.y, d.z, d.x * d.y, d.y * d.z, d.z * d.x, 3 * d.z * d.z - 1, d.x * d.x - d.y * d.y};
}

}  // namespace

VT_RECORD(Fog, enabled, color, start, end);

AmbientProbe AmbientProbe::FromSkyAndGround(Color sky, Color ground) {
    const Vec3 mean((sky + ground).ToVec4() / 2.f);
    // Only the constant and y terms are needed. Sky 0.5 and ground 0.3 give 0.4 and 0.1, hence 0.5
    // facing up, 0.4 sideways and 0.3 down.
    return {{mean, Vec3(), Vec3(sky.ToVec4()) - mean}};
}

void AmbientProbe::AddLight(Vec3 towardsLight, Color color, float intensity) {
    const Weights harmonics = Harmonics(towardsLight);
    for (size_t i = 0; i < terms.size(); ++i) {
        terms[i] += Vec3(color.ToVec4()) * intensity * harmonics[i] * kMattResponse[i];
    }
}

Vec3 AmbientProbe::LightOn(Vec3 normal) const {
    // So few terms can dip below zero: 120 degrees away from a single white light of intensity 1
    // the sum is about -0.04.
    return glm::max(std::inner_product(terms.begin(), terms.end(), Harmonics(normal).begin(), Vec3()), 0.f);
}

}  // namespace vt

/*
 * Builds a list of control points once, then evaluates the spline from it on demand. The
 * constructor adds a neighbour at each end, so that every section between two given points has the
 * four controls its cubic needs. Length is measured by sampling that same evaluation.
 */
#include "platform/core/math/CatmullRom.h"

#include "platform/core/math/Vector.h"

namespace vt {
namespace {

constexpr int kControlsPerSection = 4;
constexpr int kChordsPerControl = 20;

Vec3 MirrorThrough(Vec3 pivot, Vec3 point) {
    return pivot + (pivot - point);
}

}  // namespace

CatmullRom::CatmullRom(std::span<const Vec3> points) {
    if (points.empty()) {
        return;
    }
    if (points.size() == 1) {
        // Four equal controls make one section whose cubic stays on the point.
        controls.assign(kControlsPerSection, points.front());
        return;
    }

    const Vec3 second = points[1];
    const Vec3 lastButOne = points[points.size() - 2];
    const bool isLoop = Approximately(points.front(), points.back());
    controls.push_back(isLoop ? lastButOne : MirrorThrough(points.front(), second));
    controls.insert(controls.end(), points.begin(), points.end());
    controls.push_back(isLoop ? second : MirrorThrough(points.back(), lastButOne));
}

Vec3 CatmullRom::PointAt(float t) const {
    if (IsEmpty()) {
        return Vec3(0);
    }
    // Five points give seven controls and so four sections.
    const int sections = static_cast<int>(controls.size()) - kControlsPerSection + 1;
    // The clamp keeps t = 1 in the last section with u = 1, where a section of its own would read
    // past the controls.
    const int section = Clamp(FloorToInt(t * sections), 0, sections - 1);
    const float u = t * sections - section;

    const Vec3& a = controls[section];
    const Vec3& b = controls[section + 1];
    const Vec3& c = controls[section + 2];
    const Vec3& d = controls[section + 3];
    const Vec3 cubic = -a + 3.f * b - 3.f * c + d;
    const Vec3 quadratic = 2.f * a - 5.f * b + 4.f * c - d;
    // This gives b at u = 0 and c at u = 1, so the path meets its points.
    return 0.5f * (cubic * (u * u * u) + quadratic * (u * u) + (c - a) * u + 2.f * b);
}

float CatmullRom::MeasureLength() const {
    // An empty path gets zero chords and so length 0.
    const int chords = kChordsPerControl * static_cast<int>(controls.size());
    float length = 0;
    Vec3 previous = PointAt(0);
    for (int chord = 1; chord <= chords; ++chord) {
        const Vec3 point = PointAt(static_cast<float>(chord) / chords);
        length += glm::distance(previous, point);
        previous = point;
    }
    return length;
}

}  // namespace vt

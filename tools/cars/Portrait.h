#pragma once

#include <vector>

#include "car/model/CarLook.h"
#include "car/model/Facets.h"
#include "platform/render/Picture.h"

namespace vt {

/// A car seen from the front right, drawn without a graphics device so that the build can do it.
class Portrait {
public:
    explicit Portrait(const CarLook& look);

    /// The car and its shadow on a transparent ground.
    Picture Card() const;

    /// For each pixel of the card, where it lies on the livery and how brightly it is lit. Red and green are the upper
    /// eight bits of u and v, blue holds four more of each, and alpha is half the light, or 0 where no livery shows.
    Picture LiveryMap() const;

private:
    /// The nearest surface at a point of the picture.
    struct Sample {
        const Facet* facet = nullptr;
        Vec3 point;
        float nearness = 0;
    };

    /// In samples from the top left; z is 1 / the distance.
    Vec3 Project(Vec3 point) const;
    void Frame();
    void Draw(const Facet& facet);
    void DrawTriangle(const Facet& facet, Vec3 a, Vec3 b, Vec3 c);

    float LightOn(const Sample& sample) const;
    Color ColorAt(const Sample& sample) const;

    CarLook look;
    Facets model;
    Facet ground;
    Vec2 origin;
    float zoom = 1;
    std::vector<Sample> samples;
};

}  // namespace vt

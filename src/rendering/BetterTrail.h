#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/math/Bounds.h"
#include "platform/core/math/Color.h"
#include "platform/scene/Component.h"

namespace vt {

class Car;
class Material;
class Mesh;

/// The ribbons that a car's wheels leave on the road: tyre marks in a drift, and light in a boost. They are one mesh,
/// which stays in the world, with a ring of points for each wheel; a new point takes the place of the oldest.
class BetterTrail final : public Component {
public:
    Ref<Material> trailMaterial;
    float fullHalfWidth = 0.15f;  ///< of the solid band in the middle, in metres
    float fadeHalfWidth = 0.05f;  ///< of each soft edge
    Color BoostedColor{0, 1, 0, 1};
    Color NonBoostedColor = kBlack;
    int pointCount = 3000;  ///< of all the wheels together

    // The car writes these each frame.
    bool enabled = false;  ///< whether the wheels leave a mark; the component runs either way
    float Boosted = 0;
    float OverDrive = 0;
    float SideDrift = 0;

    // A surface zone writes these.
    Color envColor = kBlack;
    float envColorTime = 0;  ///< seconds of that tint that are left

private:
    struct Ring {
        Ref<Node> wheel;
        int start = 0;
        int end = 0;  ///< not included
        int next = 0;
        std::optional<Vec3> prevPosition;
    };

    void OnStart() override;
    void OnLateFrame() override;
    void OnDestroy() override;
    /// After the car has posed its wheels.
    int StepOrder() const override { return 1; }

    void ShareOutPoints();
    void BuildMesh();
    /// Writes the triangles between a point and the next, and gives where the next triangles go.
    static uint32_t* WriteSegment(uint32_t* indices, int point);
    /// Leaves out of the triangles the segments that are wholly clear.
    void KeepVisibleSegments();
    Color StepColor();
    void Extend(Ring& ring, Vec3 position, Color color);
    void WritePoint(const Ring& ring, Vec3 position, Vec3 across, Color color);

    static inline Ref<Node> TrailParent;

    Ref<Car> car;
    float height = 0;  ///< above the car
    std::vector<Ring> rings;
    Ref<Node> ribbons;
    Ref<Mesh> mesh;
    Bounds bounds;
    int wasEnabled = 0;  ///< frames in a row

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt

#pragma once

#include <string_view>
#include <vector>

#include "platform/core/math/Color.h"
#include "platform/core/yaml/Yaml.h"

namespace vt {

enum class LampShape { Round, Twin, Block, Slit, Bar };

/// A pattern in the accent colour.
enum class CarMark { Twin, Band, Edges, Side, Lower, Bonnet, Roof, Tail, Chevron, Roundel, Tiger, Checks, Flames };

enum class CarExtra {
    // At the back.
    Lip,
    Wing,
    HighWing,
    Fins,
    Spine,
    Louvres,
    Spare,
    Bed,
    RollBar,
    Logs,
    // On the roof.
    Visor,
    Rack,
    Cargo,
    LampBar,
    Sign,
    Snorkel,
    Sunroof,
    // At the front.
    Scoop,
    Vents,
    Blower,
    BullBar,
    Splitter,
    // At the sides.
    Intakes,
    SidePipes,
    Stacks,
    Cladding,
    Chrome
};

/// Where the cabin's outline bends, each as a share of the car's length from the nose.
struct CabinOutline {
    float screenFoot = 0.3f;
    float roofFront = 0.45f;
    float roofBack = 0.7f;
    float rearFoot = 0.85f;
};

/// The proportions and colours from which a car is modelled. Lengths are in metres and heights are above the road.
/// The car stands on the origin and faces +z.
struct CarLook {
    float length = 4.2f;
    float width = 1.86f;
    float clearance = 0.18f;
    float nose = 0.68f;  ///< the height of the bonnet's front edge
    float belt = 0.88f;  ///< of the windows' lower edge
    float tail = 0.88f;
    float roof = 1.34f;
    CabinOutline cabin;
    float noseTaper = 0.88f;  ///< this and the next are shares of the width
    float roofTaper = 0.66f;

    float wheel = 0.36f;     ///< radius
    float tyre = 0.3f;       ///< width
    float wheelbase = 0.6f;  ///< a share of the length
    float flare = 0.04f;     ///< how far the arches stand out
    int spokes = 5;

    LampShape headLamps = LampShape::Block;
    LampShape tailLamps = LampShape::Block;
    std::vector<CarExtra> extras;

    Color paint;
    Color accent;
    Color rim{0.78f, 0.81f, 0.86f};
    Color glass{0.2f, 0.31f, 0.45f};
    std::vector<CarMark> marks;
    bool bare = false;  ///< takes its colours from a livery

    /// Reads an entry of content/cars/looks.yaml over the entries that it is like. A mistake is a ContentError.
    static CarLook Read(const Yaml& table, std::string_view name);

    bool Has(CarExtra extra) const;

    /// The z of a share of the length from the nose.
    float Along(float share) const { return length * (0.5f - share); }
    /// The height of the bonnet, the belt or the boot.
    float DeckAt(float z) const;
    float HalfWidthAt(float z) const;
    float RoofHalfWidth() const { return width * roofTaper / 2; }
    /// The middle of the front right wheel. The others are its mirror images.
    Vec3 Hub() const { return {(width - tyre) / 2 + flare + 0.02f, wheel, length * wheelbase / 2}; }
};

}  // namespace vt

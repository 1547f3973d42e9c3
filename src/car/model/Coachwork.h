#pragma once

#include "car/model/CarLook.h"
#include "car/model/Facets.h"

namespace vt {

/// Models a car from its look. Only the right half is worked on, and mirrored at the end.
/// The bare numbers in its steps are the drawing itself, in metres.
class Coachwork {
public:
    static Facets Body(const CarLook& look);
    /// A lighter body that throws the body's shadow: its shell runs on over the wheels, which throw none of their
    /// own, from fewer sections, and what lies on its skin (glass, lamps, panels, marks) is left out.
    static Facets Shadow(const CarLook& look);
    /// Centred on the origin with its axle along x, and alike from both sides.
    static Facets Wheel(const CarLook& look);
    /// The body on its four wheels.
    static Facets Whole(const CarLook& look);
    /// The body on four wheels of a third of the facets: a tyre and a rim, with no spokes.
    static Facets WholeWithPlainWheels(const CarLook& look);

private:
    static constexpr Projector kFromAbove{kUp, kRight, kForward, 0.3f};
    static constexpr Projector kFromSide{kRight, kForward, kUp, 0.55f};
    // How far each layer of stamps lies above the metal.
    static constexpr float kMarkLift = 0.004f;
    static constexpr float kPanelLift = 0.008f;
    static constexpr float kLampLift = 0.013f;

    explicit Coachwork(const CarLook& look);

    static Facets PlainWheel(const CarLook& look);
    static Facets OnWheels(Facets car, const Facets& wheel, const CarLook& look);

    /// A `closed` shell runs on over the wheel arches, and needs no sections to shape them.
    void ShapeShell(bool closed);
    void ShapeCabin();
    /// Arches of `lipsOnly` are a band from the wall to the lip, which throws their shadow for a third of the faces.
    void AddArches(bool lipsOnly);
    void AddWindows();
    void AddFace();
    void AddTail();
    void AddLamps(const Projector& end, LampShape shape, Vec2 outerTop, Finish finish);
    void AddMark(CarMark mark);
    void AddExtra(CarExtra extra);
    void AddExtras();
    /// All the parts, mirrored.
    Facets Joined();

    void AddWing(float height, float chord);
    void AddRack();

    /// The height of the wheel arch, or 0 away from the wheels.
    float ArchAt(float z) const;
    Facets::Ring SectionAt(float z, bool closed) const;
    bool IsInBed(float z) const;

    const CarLook& look;
    // Places along z.
    const float front;
    const float back;
    const float screenFoot;
    const float roofFront;
    const float roofBack;
    const float rearFoot;

    Facets shell;
    Facets cabin;
    Facets details;
    Facets laid;  ///< stamped on the shell and the cabin
};

}  // namespace vt

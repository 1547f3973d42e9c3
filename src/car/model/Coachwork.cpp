// What every car has: the shell, the cabin, the lamps and the wheels.

#include "car/model/Coachwork.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/math/Scalar.h"

namespace vt {
namespace {

using Ring = Facets::Ring;

// The room between the tyre and its arch. The shell's opening, the lips and the chassis all use
// it, so that they meet.
constexpr float kArchGap = 0.07f;
constexpr float kEndBevel = 0.11f;
constexpr float kBedDepth = 0.28f;
// Also the width of the shoulder on cars without a bed, because `SectionAt` uses it for both.
constexpr float kBedWall = 0.16f;
constexpr int kWheelSides = 14;

/// Half an arch, from its foot to its top, in radii.
constexpr Vec2 kArchShape[] = {{1, -1}, {0.99f, 0.2f}, {0.76f, 0.72f}, {0.3f, 1}};

/// Skins the right half of a body from sections that run from the front to the back, each from its foot to its ridge.
void Loft(Facets& skin, const std::vector<Ring>& sections, const std::function<Finish(const Ring&)>& finishOf) {
    // Points are paired by index, so the sections must all have the same number of points.
    for (size_t i = 1; i < sections.size(); ++i) {
        const Ring& ahead = sections[i - 1];
        const Ring& behind = sections[i];
        for (size_t j = 1; j < ahead.size(); ++j) {
            const Ring corners{ahead[j - 1], behind[j - 1], behind[j], ahead[j]};
            skin.Add(corners, finishOf(corners));
        }
    }
}

void Cap(Facets& skin, Ring section, Vec3 outwards) {
    // A section ends at its ridge on the centre plane. A point at x = 0 level with its foot closes
    // the half outline, and the mirrored half then meets it without a gap.
    section.insert(section.begin(), {0, section.front().y, section.front().z});
    skin.AddFacing(std::move(section), outwards, Finish::Paint);
}

Ring AroundAxle(float x, float radius) {
    Ring ring;
    for (const Vec2& point : Disc({}, radius, kWheelSides)) {
        // The disc's x becomes z and its y stays the height, so the ring stands upright around an
        // axle that runs along x.
        ring.emplace_back(x, point.y, point.x);
    }
    return ring;
}

void AddBand(Facets& wheel, const Ring& inner, const Ring& outer, Finish finish) {
    for (size_t i = 0; i < inner.size(); ++i) {
        // The last point joins up with the first. Both rings need the same number of points.
        const size_t next = (i + 1) % inner.size();
        wheel.Add({inner[i], inner[next], outer[next], outer[i]}, finish);
    }
}

}  // namespace

// The shares count from the nose but z grows forwards, so the largest z comes first. The default
// look gives 0.84, 0.21, -0.84 and -1.47.
Coachwork::Coachwork(const CarLook& look)
    : look(look),
      front(look.length / 2),
      back(-look.length / 2),
      screenFoot(look.Along(look.cabin.screenFoot)),
      roofFront(look.Along(look.cabin.roofFront)),
      roofBack(look.Along(look.cabin.roofBack)),
      rearFoot(look.Along(look.cabin.rearFoot)) {}

// The shell and the cabin have to be shaped first, because windows, lamps and panels are stamped
// onto their faces. Everything is built for the right half only, until `Joined` mirrors it.
Facets Coachwork::Body(const CarLook& look) {
    Coachwork work(look);
    work.ShapeShell(false);
    work.ShapeCabin();
    work.AddArches(false);
    work.AddWindows();
    work.AddFace();
    work.AddTail();
    work.AddExtras();
    // The marks are left out for a bare car, whose pattern comes from its livery.
    if (!look.bare) {
        for (const CarMark mark : look.marks) {
            work.AddMark(mark);
        }
    }
    return work.Joined();
}

Facets Coachwork::Shadow(const CarLook& look) {
    Coachwork work(look);
    work.ShapeShell(true);
    work.ShapeCabin();
    work.AddArches(true);
    work.AddFace();
    work.AddTail();
    work.AddExtras();
    // The shared steps fill both `details` and `laid`. Here only the solid parts are kept, and the
    // faces stamped onto them are thrown away.
    work.laid = {};
    return work.Joined();
}

void Coachwork::AddExtras() {
    for (const CarExtra extra : look.extras) {
        AddExtra(extra);
    }
}

Facets Coachwork::Joined() {
    // The shell is moved out, so a `Coachwork` can be joined only once.
    Facets body = std::move(shell);
    body.Add(cabin);
    body.Add(details);
    body.Add(laid);
    body.Mirror();
    return body;
}

// Builds the outer half of a wheel around the origin, from the tread inwards to the hub, and
// mirrors it. As both faces are alike, one wheel serves either side of the car without being
// turned.
Facets Coachwork::Wheel(const CarLook& look) {
    const float side = look.tyre / 2;
    const float rim = look.wheel * (look.Has(CarExtra::Cladding) ? 0.56f : 0.72f);
    // The dish lies 3 cm inside the tyre's side, and the spokes stand in that hollow.
    const float dish = side - 0.03f;

    Facets wheel;
    AddBand(wheel, AroundAxle(side - 0.04f, look.wheel), AroundAxle(0, look.wheel), Finish::Rubber);
    AddBand(wheel, AroundAxle(side, look.wheel * 0.9f), AroundAxle(side - 0.04f, look.wheel), Finish::Rubber);
    AddBand(wheel, AroundAxle(side, rim), AroundAxle(side, look.wheel * 0.9f), Finish::Rubber);
    AddBand(wheel, AroundAxle(dish, rim * 0.84f), AroundAxle(side, rim), Finish::Rim);
    wheel.AddFacing(AroundAxle(dish, rim * 0.84f), kRight, Finish::Trim);
    wheel.AddFacing(AroundAxle(side, rim * 0.28f), kRight, Finish::Rim);

    for (const Vec2& way : Disc({}, rim * 0.9f, look.spokes)) {
        // The spoke's tip lies 12 mm outside the dish, and its root is 5 mm behind the hub's cap,
        // which covers it.
        const Vec3 tip{dish + 0.012f, way.y, way.x};
        const Vec3 root{side - 0.005f, 0, 0};
        // At right angles to the spoke within the wheel's plane. The width is divided by the
        // number of spokes, so that more of them become thinner instead of closing the wheel.
        const Vec3 across = Vec3(0, way.x, -way.y) * 0.85f / static_cast<float>(look.spokes);
        wheel.AddFacing({root - across, tip - across, tip + across, root + across}, kRight, Finish::Rim);
    }
    wheel.Mirror();
    return wheel;
}

Facets Coachwork::PlainWheel(const CarLook& look) {
    const float side = look.tyre / 2;

    Facets wheel;
    AddBand(wheel, AroundAxle(side, look.wheel), AroundAxle(0, look.wheel), Finish::Rubber);
    wheel.AddFacing(AroundAxle(side, look.wheel), kRight, Finish::Rubber);
    // The rim is raised 5 mm from the tyre's side, as two faces in the same plane would flicker.
    wheel.AddFacing(AroundAxle(side + 0.005f, look.wheel * 0.72f), kRight, Finish::Rim);
    wheel.Mirror();
    return wheel;
}

Facets Coachwork::Whole(const CarLook& look) {
    return OnWheels(Body(look), Wheel(look), look);
}

Facets Coachwork::WholeWithPlainWheels(const CarLook& look) {
    return OnWheels(Body(look), PlainWheel(look), look);
}

Facets Coachwork::OnWheels(Facets car, const Facets& wheel, const CarLook& look) {
    for (const Vec3& corner : {Vec3(1, 1, 1), Vec3(-1, 1, 1), Vec3(1, 1, -1), Vec3(-1, 1, -1)}) {
        // Multiplying by the signs mirrors the hub's position to each corner of the car.
        car.Add(wheel, look.Hub() * corner);
    }
    return car;
}

// Finds the height of the arch's edge by interpolating between the bends of `kArchShape`. Beyond
// the arch the result is 0, so the body's own foot decides there. With the default look the top is
// at 0.36 + 0.43 = 0.79 m, and 0.875 radii from the axle the edge is at about 0.56 m.
float Coachwork::ArchAt(float z) const {
    const float radius = look.wheel + kArchGap;
    const float fromAxle = std::abs(std::abs(z) - look.Hub().z) / radius;
    for (size_t i = 1; i < std::size(kArchShape); ++i) {
        const Vec2 outer = kArchShape[i - 1];
        const Vec2 inner = kArchShape[i];
        if (fromAxle > inner.x) {
            return std::max(0.f,
                            look.wheel + radius * Lerp(outer.y, inner.y, (outer.x - fromAxle) / (outer.x - inner.x)));
        }
    }
    return look.wheel + radius;
}

bool Coachwork::IsInBed(float z) const {
    return look.Has(CarExtra::Bed) && z < rearFoot - 0.05f && z > back + kBedWall;
}

// Makes one slice of the right half, with seven points from the foot to the ridge. The number is
// the same at every z, as `Loft` needs, even where an arch or a bed changes the shape.
Ring Coachwork::SectionAt(float z, bool closed) const {
    // 1 at the very ends and 0 from `kEndBevel` inwards. It rounds off the ends by drawing in the
    // sides and lowering the deck.
    const float bevel = 1 - Clamp01((front - std::abs(z)) / kEndBevel);
    // Grows from 0 at the tyre's edge to 1 half a metre beyond it, and lifts the underside by 10
    // cm at the back but only 2 cm at the front.
    const float overhang = Clamp01((std::abs(z) - look.Hub().z - look.wheel) / 0.5f);
    const float waist = std::abs(z) < look.Hub().z / 2 ? 0.035f : 0;
    const float half = look.HalfWidthAt(z) - 0.1f * bevel - waist;
    const float deck = look.DeckAt(z) - 0.08f * bevel;
    const float foot = look.clearance + (z < 0 ? 0.1f : 0.02f) * overhang;

    // Where the deck is too low for a wheel, the wing swells over it.
    const float arch = ArchAt(z);
    // 1 over the axle, falling to 0 at 3.2 wheel radii, which is about 1.15 m on the default look.
    const float nearWheel = 1 - std::pow(Clamp01(std::abs(std::abs(z) - look.Hub().z) / (look.wheel * 3.2f)), 2.f);
    // The last term keeps at least 10 cm of body above the opening. Over the default front axle
    // the deck is at 0.86 m, the swell at 0.91 and the arch term at 0.89, so the swell wins.
    const float wing = std::max({deck, Lerp(deck, look.wheel * 2 + 0.19f, nearWheel * (1 - bevel)), arch + 0.1f});
    const float opening = closed ? 0 : arch;

    // In a bed these points step inwards from the wall and drop to the floor. Elsewhere they only
    // round off the deck.
    const float inner = IsInBed(z) ? half - kBedWall - 0.01f : half * 0.5f;
    // The floor stays 10 cm above the tops of the wheels. With the default sizes it lies at 0.82
    // m, not at 0.88 - 0.28 = 0.6.
    const float middle = IsInBed(z) ? std::max(deck - kBedDepth, look.wheel * 2 + 0.1f) : deck + 0.02f;
    // Over a wheel the lower points are lifted to the arch's edge, which cuts the opening. Where
    // there is none, the foot is tucked in by 6 cm.
    return {{half - (opening > foot ? 0 : 0.06f), std::max(foot, opening), z},
            {half, std::max(foot + 0.14f, opening), z},
            {half, std::max(wing - 0.15f, opening + 0.01f), z},
            {half - 0.07f, wing - 0.035f, z},
            {half - kBedWall, wing, z},
            {inner, middle, z},
            {0, middle + 0.015f, z}};
}

void Coachwork::ShapeShell(bool closed) {
    // The skin is straight between stations, so there must be one wherever the outline bends: at
    // the ends, their bevels and the waist.
    std::vector<float> stations{front, front - kEndBevel, 0.25f, -0.25f, back + kEndBevel, back};
    for (const float axle : {look.Hub().z, -look.Hub().z}) {
        if (closed) {
            stations.push_back(axle);
            continue;
        }
        // An open shell needs a station at each bend of the arch, on both sides of the axle, or
        // the opening would not follow `kArchShape`.
        for (const Vec2& point : kArchShape) {
            stations.push_back(axle + point.x * (look.wheel + kArchGap));
            stations.push_back(axle - point.x * (look.wheel + kArchGap));
        }
    }
    if (closed) {
        // The bonnet bows up between the nose and the screen.
        stations.push_back(screenFoot);
    }
    if (look.Has(CarExtra::Bed)) {
        // Each end of the bed gets a station just inside and one just outside the limits of
        // `IsInBed`, 2 cm apart, so the bed's ends are steep walls and not long ramps.
        stations.insert(stations.end(),
                        {rearFoot - 0.04f, rearFoot - 0.06f, back + kBedWall + 0.01f, back + kBedWall - 0.01f});
    }
    // `Loft` and the two caps rely on the front coming first.
    std::ranges::sort(stations, std::greater());

    std::vector<Ring> sections;
    for (const float z : stations) {
        sections.push_back(SectionAt(z, closed));
    }
    Loft(shell, sections, [&](const Ring& corners) {
        const Vec3 middle = (corners[0] + corners[2]) / 2.f;
        // The first corner tells the faces apart: the floor starts 17 cm inside the body's side,
        // while the inner face of the wall starts at 16 cm and stays painted.
        const bool isFloor = IsInBed(middle.z) && corners[0].x < look.HalfWidthAt(middle.z) - kBedWall - 0.005f;
        return isFloor ? Finish::Trim : Finish::Paint;
    });
    Cap(shell, sections.front(), kForward);
    Cap(shell, sections.back(), -kForward);
    if (closed) {
        return;
    }

    // The chassis keeps daylight out of the arches.
    const float reach = look.Hub().z + look.wheel + kArchGap;
    // The top stays 3 cm below the deck at the far edge of the arches, where a low nose would let
    // it show through, but the box is at least 8 cm high.
    const float top = std::max(look.clearance + 0.1f, std::min(look.wheel * 2 + kArchGap, look.DeckAt(reach) - 0.03f));
    // The box reaches only to the inner side of the tyres, so it doesn't cut into the wheels.
    details.AddBox({0, std::min(look.clearance + 0.02f, look.wheel), -reach},
                   {look.Hub().x - look.tyre / 2, top, reach}, Finish::Trim);
}

void Coachwork::ShapeCabin() {
    const float sill = look.width / 2 - 0.15f;
    const auto section = [&](float z, float height, float sweep) -> Ring {
        // The cabin's foot is sunk 2 cm into the deck, which leaves no gap between the two.
        const float foot = look.DeckAt(z) - 0.02f;
        // 0 at the deck and 1 at the roof. It narrows the cabin from the sill to the roof's width
        // and brings in the rounding of the edges.
        const float rise = Clamp01((height - foot) / (look.roof - foot));
        const float half = Lerp(sill - 0.03f, look.RoofHalfWidth(), rise);
        const float top = std::max(height, foot);
        // The sweep moves the outer points back from the middle one, so the windscreen bows
        // forwards. A negative sweep does the same for the rear screen.
        return {{sill, foot, z - sweep},
                {half, top - 0.055f * rise, z - sweep},
                {half - 0.11f, top, z - sweep * 0.6f},
                {half * 0.4f, top + 0.02f * rise, z},
                {0, top + 0.025f * rise, z}};
    };

    // A height of 0 is raised to the deck by `section`, so the first and last sections lie flat
    // and the screens slope down to them.
    Loft(cabin,
         {section(screenFoot + 0.06f, 0, 0.14f), section(roofFront, look.roof - 0.035f, 0.07f),
          section(Lerp(roofFront, roofBack, 0.4f), look.roof, 0), section(roofBack, look.roof - 0.04f, -0.03f),
          section(rearFoot, 0, -0.05f)},
         [](const Ring&) { return Finish::Paint; });

    // On the default look the mirror runs from x = 0.81 to 1.03, which is 10 cm outside the body.
    const Vec3 mirror{look.width / 2 - 0.12f, look.belt + 0.03f, screenFoot - 0.36f};
    details.AddBox(mirror, mirror + Vec3(0.22f, 0.1f, 0.09f),
                   look.Has(CarExtra::Cladding) ? Finish::Trim : Finish::Paint);
}

void Coachwork::AddArches(bool lipsOnly) {
    const Finish finish = look.Has(CarExtra::Cladding) ? Finish::Trim : Finish::Paint;
    const float radius = look.wheel + kArchGap;
    Outline arch(std::begin(kArchShape), std::end(kArchShape));
    // Adds the rear half in reverse, so the outline runs from the front foot over the top to the
    // rear foot, in the order that `Loft` expects.
    for (size_t i = std::size(kArchShape); i-- > 0;) {
        arch.emplace_back(-kArchShape[i].x, kArchShape[i].y);
    }

    for (const float axle : {look.Hub().z, -look.Hub().z}) {
        std::vector<Ring> sections;
        for (const Vec2& way : arch) {
            const auto at = [&](float x, float reach) {
                // The ends of the arch are held 2 cm above the underside, so that they don't hang
                // below the body.
                return Vec3(x, std::max(look.wheel + way.y * reach, look.clearance + 0.02f), axle + way.x * reach);
            };
            const float wall = look.HalfWidthAt(axle + way.x * radius);
            // The lip is measured from the full width and not from the wall, so it stays straight
            // where the body tapers.
            const float lip = look.width / 2 + look.flare;
            if (lipsOnly) {
                sections.push_back({at(lip, radius - 0.01f), at(wall - 0.05f, radius + 0.09f)});
            } else {
                sections.push_back({at(wall - 0.1f, radius), at(lip, radius - 0.01f), at(lip, radius + 0.035f),
                                    at(wall - 0.05f, radius + 0.09f)});
            }
        }
        Loft(details, sections, [&](const Ring&) { return finish; });
    }

    const bool isChromed = look.Has(CarExtra::Chrome);
    laid.Stamp(shell, kFromSide, Rectangle({-look.Hub().z, 0}, {look.Hub().z, look.clearance + 0.09f}),
               isChromed ? Finish::Steel : Finish::Trim, kPanelLift);
}

void Coachwork::AddWindows() {
    const float low = look.belt + 0.05f;
    const float high = look.roof - 0.125f;
    const float sill = look.width / 2 - 0.15f;
    const float roof = look.RoofHalfWidth();

    const Projector fromFront{kForward, kRight, kUp, 0.15f, roofFront - 0.08f};
    // The outline starts at x = 0 and covers half a window. Mirroring completes it, as it does the
    // other outlines that start there.
    laid.Stamp(cabin, fromFront, {{0, low}, {sill - 0.11f, low}, {roof - 0.07f, high + 0.06f}, {0, high + 0.075f}},
               Finish::Glass, kLampLift);
    const Projector fromBehind{-kForward, kRight, kUp, 0.12f, -roofBack - 0.04f};
    const float rearLow = look.DeckAt(rearFoot) + 0.08f;
    laid.Stamp(cabin, fromBehind,
               {{0, rearLow}, {sill - 0.2f, rearLow}, {roof - 0.11f, high + 0.04f}, {0, high + 0.05f}}, Finish::Glass,
               kLampLift);

    // The side windows keep a pillar's width from the slopes of the two screens.
    const auto edge = [&](float foot, float top, float y, float pillar) {
        // Follows the slope of a screen's side edge to height y, then shifts it along z by the
        // pillar. On the default look the front window's lower corner is at about 0.84 - 0.085 -
        // 0.16 = 0.6.
        return Vec2(Lerp(foot, top, (y - look.belt) / (look.roof - 0.09f - look.belt)) + pillar, y);
    };
    // A roof longer than 1.5 m has its dividing pillar further forward, for a longer rear window.
    // The default roof of 1.05 m is split at z = -0.5.
    const float split = Lerp(roofFront, roofBack, roofFront - roofBack > 1.5f ? 0.42f : 0.68f);
    // The flatter the rear screen slopes, the wider the pillar: the default slope covers 0.63 m
    // and gives 0.24 m.
    const float rearPillar = 0.14f + (roofBack - rearFoot) * 0.16f;
    const Projector fromSide{kRight, kForward, kUp, 0.4f};
    laid.Stamp(cabin, fromSide,
               {edge(screenFoot, roofFront, low, -0.16f),
                edge(screenFoot, roofFront, high, -0.14f),
                {split + 0.03f, high},
                {split + 0.03f, low}},
               Finish::Glass, kLampLift);
    // The rear window is left out when the slope leaves its upper edge no more than 1 cm long, as
    // the outline would otherwise cross itself.
    if (const Vec2 corner = edge(rearFoot, roofBack, high, rearPillar); corner.x < split - 0.04f) {
        laid.Stamp(cabin, fromSide,
                   {{split - 0.03f, low}, {split - 0.03f, high}, corner, edge(rearFoot, roofBack, low, rearPillar)},
                   Finish::Glass, kLampLift);
    }
}

void Coachwork::AddFace() {
    const Projector fromFront{kForward, kRight, kUp, 0.12f, front - 0.55f};
    const float half = look.HalfWidthAt(front) - 0.06f;
    const float foot = look.clearance;
    const bool isSleek = look.headLamps == LampShape::Slit || look.headLamps == LampShape::Bar;

    // Sleek lamps reach 2 cm above the nose's edge, where they run onto the bonnet. The others
    // start below it, above the dark grille that only they have.
    AddLamps(fromFront, look.headLamps, {half, look.nose - (isSleek ? -0.02f : 0.08f)}, Finish::HeadLamp);
    if (!isSleek) {
        laid.Stamp(shell, fromFront, Rectangle({0, look.nose - 0.27f}, {half, look.nose - 0.085f}), Finish::Trim,
                   kPanelLift);
    }

    if (look.Has(CarExtra::Chrome) || look.Has(CarExtra::Cladding)) {
        const Finish finish = look.Has(CarExtra::Chrome) ? Finish::Steel : Finish::Trim;
        // Both bumpers are made here, so `AddTail` adds none. `end` flips the shape along z for
        // the back.
        for (const float end : {1.f, -1.f}) {
            const float reach = look.HalfWidthAt(end * front);
            const auto level = [&](float y) -> Ring {
                return {{0, y, end * (front + 0.08f)},
                        {reach - 0.1f, y, end * (front + 0.06f)},
                        {reach + 0.06f, y, end * (front - 0.16f)},
                        {0, y, end * (front - 0.16f)}};
            };
            details.AddSolid(level(foot + 0.1f), level(foot + 0.23f), finish);
        }
    } else {
        // Stays 4 cm below the grille, whose lower edge is 0.27 m under the nose. Without a grille
        // the intakes may reach higher.
        const float top = std::min(foot + 0.22f, look.nose - (isSleek ? 0.14f : 0.31f));
        laid.Stamp(shell, fromFront, {{0, foot}, {half * 0.58f, foot}, {half * 0.48f, top}, {0, top}}, Finish::Trim,
                   kPanelLift);
        laid.Stamp(shell, fromFront,
                   {{half * 0.7f, foot + 0.06f}, {half, foot + 0.06f}, {half, top}, {half * 0.62f, top}}, Finish::Trim,
                   kPanelLift);
    }
}

void Coachwork::AddTail() {
    const Projector fromBehind{-kForward, kRight, kUp, 0.3f, front - 0.2f};
    const float half = look.HalfWidthAt(back) - 0.05f;
    const float top = look.tail - 0.07f;
    const float foot = look.clearance + 0.1f;

    laid.Stamp(shell, fromBehind, Rectangle({0, top - 0.2f}, {half, top}), Finish::Trim, kPanelLift);
    AddLamps(fromBehind, look.tailLamps, {half - 0.02f, top - 0.01f}, Finish::TailLamp);
    laid.Stamp(shell, fromBehind, {{0, 0}, {half, 0}, {half * 0.8f, foot + 0.12f}, {0, foot + 0.12f}}, Finish::Trim,
               kPanelLift);
    // Half of a plate that is 40 cm wide once mirrored, 3 cm below the dark panel.
    laid.Stamp(shell, fromBehind, Rectangle({0, top - 0.34f}, {0.2f, top - 0.23f}), Finish::White, kLampLift);
    // The pipe sticks out 9 cm behind the body, and mirroring makes it a pair.
    details.AddRod({0.5f, foot + 0.05f, back + 0.2f}, {0.5f, foot + 0.05f, back - 0.09f}, 0.065f, Finish::Steel, 6);
}

void Coachwork::AddLamps(const Projector& end, LampShape shape, Vec2 outerTop, Finish finish) {
    const auto add = [&](Outline outline) {
        for (Vec2& point : outline) {
            // The shapes below are drawn from the lamp's upper outer corner, with negative x
            // towards the middle of the car and negative y downwards.
            point += outerTop;
        }
        laid.Stamp(shell, end, outline, finish, kLampLift);
    };

    switch (shape) {
        case LampShape::Round:
            add(Disc({-0.19f, -0.09f}, 0.125f, 8));
            break;
        case LampShape::Twin:
            add(Disc({-0.14f, -0.09f}, 0.09f, 8));
            add(Disc({-0.35f, -0.09f}, 0.09f, 8));
            break;
        case LampShape::Block:
            add(Rectangle({-0.42f, -0.16f}, {0, -0.02f}));
            break;
        case LampShape::Slit:
            add({{-0.5f, -0.13f}, {-0.04f, -0.11f}, {0.03f, 0.02f}, {-0.38f, -0.04f}});
            break;
        case LampShape::Bar:
            // The inner edge lands at x = 0, so the two mirrored halves join into one unbroken
            // bar.
            add(Rectangle({-outerTop.x, -0.1f}, {0, -0.02f}));
            break;
    }
}

}  // namespace vt

// What sets one car apart from another of its shape: painted marks and bolted-on extras.

#include "car/model/Coachwork.h"
#include "platform/core/math/Scalar.h"

namespace vt {

// The stamps read the faces of `shell` and `cabin` as they stand, so both must be shaped before
// this runs. Outlines are drawn for the right half, from x = 0 outwards: seen from above a point
// is (x, z), from the side it is (z, y). What touches x = 0 joins its mirrored twin into one
// shape, and what stays clear of it becomes a pair.
void Coachwork::AddMark(CarMark mark) {
    const float half = look.width / 2;
    // The height that side marks are hung on, 58% of the way up from the clearance to the belt:
    // 0.2 and 0.8 give 0.548.
    const float flank = Lerp(look.clearance, look.belt, 0.58f);
    const auto onTop = [&](const Outline& outline) {
        laid.Stamp(shell, kFromAbove, outline, Finish::Accent, kMarkLift);
        laid.Stamp(cabin, kFromAbove, outline, Finish::Accent, kMarkLift);
    };
    const auto onSide = [&](const Outline& outline) {
        laid.Stamp(shell, kFromSide, outline, Finish::Accent, kMarkLift);
    };
    // With a bed, the long stripes stop at the foot of the rear window instead of running on to
    // the tail.
    const float stripeEnd = look.Has(CarExtra::Bed) ? rearFoot : back;

    switch (mark) {
        case CarMark::Twin:
            // Starting 5 cm off the centre line leaves a 10 cm gap between the two mirrored
            // stripes.
            onTop(Rectangle({0.05f, stripeEnd}, {0.28f, front}));
            break;
        case CarMark::Band:
            // This one starts on the centre line, so mirroring makes it a single stripe 40 cm
            // wide, with a thin one beside it on either side.
            onTop(Rectangle({0, stripeEnd}, {0.2f, front}));
            onTop(Rectangle({0.26f, stripeEnd}, {0.31f, front}));
            break;
        case CarMark::Edges:
            // Stamped on the shell alone, so the cabin stays clear even where it reaches out over
            // this strip.
            laid.Stamp(shell, kFromAbove, Rectangle({half - 0.24f, back}, {half - 0.1f, front}), Finish::Accent,
                       kMarkLift);
            break;
        case CarMark::Side:
            // A wedge that grows from 5 cm tall at the front to 19 cm at the back.
            onSide({{front, flank + 0.07f}, {back, flank + 0.16f}, {back, flank - 0.03f}, {front, flank + 0.02f}});
            break;
        case CarMark::Lower:
            // Starting from the ground rather than the clearance lets the shell's own lower edge
            // end the paint.
            onSide(Rectangle({back, 0}, {front, flank - 0.04f}));
            break;
        case CarMark::Bonnet:
            onTop({{0, screenFoot}, {half * 0.66f, screenFoot}, {half * 0.45f, front}, {0, front}});
            break;
        case CarMark::Roof:
            // The outline is wider and longer than the roof, so the cabin's faces, and how far
            // they face upwards, limit the paint.
            laid.Stamp(cabin, kFromAbove, Rectangle({0, roofBack - 0.05f}, {half, roofFront + 0.05f}), Finish::Accent,
                       kMarkLift);
            break;
        case CarMark::Tail:
            // Top and side use the same two stretches of z, so each band carries on from the deck
            // down the flank.
            for (const auto& [from, to] : {std::pair{0.3f, 0.62f}, {0.69f, 0.77f}}) {
                onTop(Rectangle({0, back + from}, {half, back + to}));
                onSide(Rectangle({back + from, 0}, {back + to, look.roof}));
            }
            break;
        case CarMark::Chevron:
            // Each tip lies on the centre line and its arm trails 75 cm behind at the flank, so
            // the mirrored halves form a V that points forward. The hindmost arm passes the back
            // of the car and is cut off there.
            for (const float tip : {front - 0.15f, roofFront - 0.05f, back + 0.75f}) {
                onTop({{0, tip}, {half, tip - 0.75f}, {half, tip - 1.05f}, {0, tip - 0.36f}});
            }
            break;
        case CarMark::Roundel:
            // The flank gets a whole disc, while the two on top are centred on x = 0: the right
            // half of the body takes half of each and mirroring completes it.
            onSide(Disc({0, flank}, 0.21f, 12));
            onTop(Disc({0, (roofFront + roofBack) / 2}, 0.33f, 12));
            onTop(Disc({0, (front + screenFoot) / 2}, 0.3f, 12));
            break;
        case CarMark::Tiger:
            // The count follows the length of the car: from -2.2 to 2.2, z runs from -1.9 to 1.74
            // and gives eight stripes. The top and side triangles share the edge from z to z +
            // 0.3, so that a stripe bends over the shoulder and narrows both ways from it.
            for (float z = back + 0.3f; z < front - 0.4f; z += 0.52f) {
                onTop({{half, z}, {half, z + 0.3f}, {0.12f, z + 0.42f}});
                onSide({{z, look.belt}, {z + 0.3f, look.belt}, {z - 0.1f, look.clearance + 0.1f}});
            }
            break;
        case CarMark::Checks:
            for (int square = -7; square < 7; ++square) {
                // Even squares hang below the `flank` line and odd ones stand on it, which makes
                // two staggered rows. Comparing the remainder with 0 also works for the negative
                // squares, whose odd remainder is -1.
                const Vec2 corner{square * 0.12f, flank - (square % 2 == 0 ? 0.12f : 0)};
                onSide(Rectangle(corner, corner + 0.12f));
            }
            for (int square = 0; square < 16; ++square) {
                // Two squares to a row, in columns 0 and 2 or, on odd rows, 1 and 3. Square 5 is
                // in row 2 and column 2, so its corner is 0.26 m out and 0.36 m ahead of the
                // screen's foot.
                const int row = square / 2;
                const Vec2 corner{(square % 2 * 2 + row % 2) * 0.13f, screenFoot + 0.1f + row * 0.13f};
                onTop(Rectangle(corner, corner + 0.13f));
            }
            break;
        case CarMark::Flames:
            // Here `reach` is a share of the bonnet: 1 takes the tip to the foot of the
            // windscreen.
            for (const auto& [x, reach] : {std::pair{0.f, 1.f}, {0.28f, 0.7f}, {0.56f, 0.9f}}) {
                onTop({{x - 0.2f, front}, {x + 0.2f, front}, {x * 1.15f, Lerp(front, screenFoot, reach)}});
            }
            // Here `reach` is a place along z, not a share: the middle flame ends at -0.7, behind
            // the middle of the car. The factor 1.2 fans the tips slightly apart.
            for (const auto& [y, reach] : {std::pair{-0.15f, 0.f}, {0.f, -0.7f}, {0.15f, -0.3f}}) {
                onSide({{front, flank + y - 0.2f}, {front, flank + y + 0.2f}, {reach, flank + y * 1.2f}});
            }
            break;
    }
}

// Solid parts go to `details`, and flat ones are stamped into `laid`, which needs the shell and
// cabin to be there already. Slab profiles are (z, y) points, spread between two values of x. As
// with the marks, only the right half is given.
void Coachwork::AddExtra(CarExtra extra) {
    const float half = look.width / 2;
    const float roof = look.roof;
    const float roofHalf = look.RoofHalfWidth();
    const float roofMiddle = (roofFront + roofBack) / 2;
    const float bonnet = Lerp(screenFoot, front, 0.4f);
    // Raised 2 cm over the deck at that place, and the parts on the bonnet measure their heights
    // from here.
    const float bonnetTop = look.DeckAt(bonnet) + 0.02f;
    const float tail = look.tail;

    switch (extra) {
        case CarExtra::Lip:
            details.AddSlab({{back + 0.36f, tail}, {back - 0.03f, tail + 0.14f}, {back + 0.08f, tail - 0.04f}}, 0,
                            half - 0.17f, Finish::Accent);
            break;
        case CarExtra::Wing:
            AddWing(tail + 0.24f, 0.3f);
            break;
        case CarExtra::HighWing:
            AddWing(tail + 0.44f, 0.4f);
            break;
        case CarExtra::Fins:
            // Both x limits are away from the centre line, so mirroring yields a pair of fins.
            details.AddSlab({{back + 1.3f, tail - 0.06f}, {back - 0.08f, tail + 0.3f}, {back + 0.1f, tail - 0.1f}},
                            half - 0.24f, half - 0.15f, Finish::Accent);
            break;
        case CarExtra::Spine:
            // Half the thickness: the mirrored sheet is 5 cm thick.
            details.AddSlab(
                {{roofBack, roof - 0.02f}, {back + 0.1f, roof + 0.04f}, {back + 0.3f, tail}, {roofBack, tail}}, 0,
                0.025f, Finish::Accent);
            break;
        case CarExtra::Louvres:
            for (const float share : {0.22f, 0.4f, 0.58f, 0.76f}) {
                // The slats step down the line from the back of the roof to the deck at the rear
                // window's foot, and each is wider than the one above it: with a `roofHalf` of 0.6
                // the first reaches 0.526 and the last 0.591.
                const Vec2 slat{Lerp(roofBack, rearFoot, share), Lerp(roof - 0.02f, look.DeckAt(rearFoot), share)};
                details.AddSlab({slat + Vec2(0.08f, 0.03f), slat + Vec2(-0.06f, 0.06f), slat + Vec2(-0.04f, -0.03f)}, 0,
                                roofHalf - 0.1f + share * 0.12f, Finish::Trim);
            }
            break;
        case CarExtra::Spare:
            details.AddRod({0, tail - 0.1f, back + 0.05f}, {0, tail - 0.1f, back - 0.22f}, 0.37f, Finish::Rubber, 12);
            // Narrower than the tyre but 2 cm longer, so that its end stands proud of the rubber
            // and is seen.
            details.AddRod({0, tail - 0.1f, back}, {0, tail - 0.1f, back - 0.24f}, 0.22f, Finish::Accent, 12);
            break;
        case CarExtra::RollBar: {
            // The three rods share this corner: half of the crossbar, an upright leg, and a stay
            // that slopes back into the bed.
            const Vec3 corner{roofHalf, roof, rearFoot - 0.18f};
            details.AddRod({0, corner.y, corner.z}, corner, 0.055f, Finish::Steel);
            details.AddRod(corner, {half - 0.13f, tail - 0.05f, corner.z}, 0.055f, Finish::Steel);
            details.AddRod(corner, {half - 0.13f, tail - 0.05f, back + 0.4f}, 0.05f, Finish::Steel);
            break;
        }
        case CarExtra::Logs:
            // Mirrored, this is a pile of four logs below and three above, as the one at x = 0 is
            // its own twin. Subtracting `log.y` from the rear end makes the upper logs stick out
            // 30 cm further back than the lower ones.
            for (const Vec2& log : {Vec2(0.19f, -0.02f), Vec2(0.55f, -0.02f), Vec2(0, 0.28f), Vec2(0.37f, 0.28f)}) {
                details.AddRod({log.x, tail + log.y, rearFoot - 0.1f}, {log.x, tail + log.y, back + 0.2f - log.y},
                               0.19f, Finish::Wood, 6);
            }
            break;
        case CarExtra::Visor:
            details.AddSlab(
                {{roofBack + 0.2f, roof - 0.01f}, {roofBack - 0.32f, roof + 0.05f}, {roofBack - 0.05f, roof - 0.08f}},
                0, roofHalf, Finish::Accent);
            break;
        case CarExtra::Rack:
            AddRack();
            break;
        case CarExtra::Cargo:
            AddRack();
            // The load starts a little below the top of the rack's bars, so no gap shows under it.
            details.AddBox({0, roof + 0.12f, roofBack + 0.2f}, {roofHalf - 0.2f, roof + 0.34f, roofMiddle - 0.05f},
                           Finish::Accent);
            details.AddRod({0, roof + 0.25f, roofMiddle + 0.2f}, {roofHalf - 0.15f, roof + 0.25f, roofMiddle + 0.2f},
                           0.15f, Finish::Wood, 6);
            break;
        case CarExtra::LampBar:
            for (const float x : {0.14f, 0.42f}) {
                const Vec3 lamp{x, roof + 0.08f, roofFront - 0.08f};
                details.AddRod(lamp - kForward * 0.14f, lamp, 0.115f, Finish::Trim, 6);
                // A thin, narrower disc in front of the housing, which leaves a dark rim around
                // the light.
                details.AddRod(lamp, lamp + kForward * 0.02f, 0.095f, Finish::Amber, 6);
            }
            break;
        case CarExtra::Sign:
            details.AddSlab({{roofMiddle + 0.15f, roof},
                             {roofMiddle + 0.07f, roof + 0.2f},
                             {roofMiddle - 0.07f, roof + 0.2f},
                             {roofMiddle - 0.15f, roof}},
                            0, 0.3f, Finish::HeadLamp);
            break;
        case CarExtra::Snorkel:
            details.AddSlab(
                {{roofMiddle + 0.15f, roof}, {roofMiddle + 0.2f, roof + 0.12f}, {roofBack - 0.1f, roof - 0.04f}}, 0,
                0.17f, Finish::Trim);
            break;
        case CarExtra::Sunroof:
            // Laid at the highest lift, so the glass covers any mark painted on the roof.
            laid.Stamp(cabin, kFromAbove, Rectangle({0, roofBack + 0.15f}, {roofHalf - 0.17f, roofFront - 0.14f}),
                       Finish::Glass, kLampLift);
            break;
        case CarExtra::Scoop:
            details.AddSlab({{bonnet + 0.2f, bonnetTop - 0.04f},
                             {bonnet + 0.25f, bonnetTop + 0.11f},
                             {screenFoot, look.belt + 0.03f}},
                            0, 0.27f, Finish::Trim);
            break;
        case CarExtra::Vents:
            for (const float z : {bonnet - 0.16f, bonnet, bonnet + 0.16f}) {
                // The panel lift keeps the vents above a painted mark on the same faces.
                laid.Stamp(shell, kFromAbove, {{0.3f, z + 0.08f}, {0.56f, z + 0.02f}, {0.56f, z - 0.06f}, {0.3f, z}},
                           Finish::Trim, kPanelLift);
            }
            break;
        case CarExtra::Blower:
            details.AddBox({0, bonnetTop - 0.05f, bonnet - 0.25f}, {0.2f, bonnetTop + 0.15f, bonnet + 0.2f},
                           Finish::Steel);
            details.AddRod({0.1f, bonnetTop + 0.22f, bonnet - 0.2f}, {0.1f, bonnetTop + 0.22f, bonnet + 0.3f}, 0.1f,
                           Finish::Trim, 6);
            break;
        case CarExtra::BullBar: {
            const Vec3 corner{0.42f, look.nose - 0.02f, front + 0.16f};
            details.AddRod({0, corner.y, corner.z}, corner, 0.05f, Finish::Steel);
            details.AddRod(corner, {0.48f, look.clearance + 0.1f, front + 0.08f}, 0.05f, Finish::Steel);
            break;
        }
        case CarExtra::Splitter:
            // The width is taken at the very front, so the blade follows a nose that is narrower
            // than the body.
            details.AddBox({0, look.clearance - 0.03f, front - 0.3f},
                           {look.HalfWidthAt(front) + 0.04f, look.clearance + 0.02f, front + 0.09f}, Finish::Accent);
            break;
        case CarExtra::Intakes: {
            // Measured from the rear axle, at minus the hub's z: a hub at 1.3 and a wheel of 0.33
            // put the mouth at -0.77, just ahead of the rear wheel.
            const float mouth = look.wheel + 0.2f - look.Hub().z;
            laid.Stamp(shell, kFromSide,
                       {{mouth + 0.75f, look.belt - 0.2f},
                        {mouth, look.belt - 0.13f},
                        {mouth + 0.12f, look.clearance + 0.16f}},
                       Finish::Trim, kPanelLift);
            break;
        }
        case CarExtra::SidePipes: {
            // Ends the pipe 15 cm short of the wheels, front and rear alike: a hub at 1.3 and a
            // wheel of 0.33 give 0.82.
            const float reach = look.Hub().z - look.wheel - 0.15f;
            const float y = look.clearance + 0.06f;
            details.AddRod({half + 0.02f, y, reach}, {half + 0.05f, y, -reach}, 0.07f, Finish::Steel, 6);
            break;
        }
        case CarExtra::Stacks:
            details.AddRod({half - 0.2f, tail - 0.1f, rearFoot - 0.05f}, {half - 0.2f, roof + 0.3f, rearFoot - 0.2f},
                           0.085f, Finish::Steel, 6);
            break;
        case CarExtra::Bed:
        case CarExtra::Cladding:
        case CarExtra::Chrome:
            // These change how the shell and the bumpers are made.
            break;
    }
}

// `height` is measured from the ground, not from the tail, and `chord` is the depth along z. The
// blade runs from the centre line to `span`, and its mirrored half completes it.
void Coachwork::AddWing(float height, float chord) {
    const float span = look.width / 2 - 0.06f;
    const float edge = back - 0.02f;
    details.AddSlab({{edge + chord, height - 0.02f}, {edge, height + 0.05f}, {edge + 0.05f, height - 0.02f}}, 0, span,
                    Finish::Accent);
    // The end plate begins where the blade stops, and is taller and deeper, so it hides the
    // blade's end.
    details.AddSlab({{edge + chord + 0.03f, height - 0.07f},
                     {edge + chord * 0.6f, height + 0.07f},
                     {edge - 0.04f, height + 0.11f},
                     {edge, height - 0.07f}},
                    span, span + 0.03f, Finish::Trim);
    // The strut's foot is sunk 3 cm below the tail's height and its top ends within the blade, so
    // it meets both without a gap.
    details.AddSlab({{edge + 0.36f, look.tail - 0.03f},
                     {edge + 0.2f, height - 0.01f},
                     {edge + 0.1f, height - 0.01f},
                     {edge + 0.2f, look.tail - 0.03f}},
                    span * 0.55f, span * 0.55f + 0.04f, Finish::Trim);
}

// Gives one side rail and half of each crossbar. Cargo is placed to rest on the same height, so a
// change to `y` has to be made there too.
void Coachwork::AddRack() {
    const float x = look.RoofHalfWidth() - 0.1f;
    const float y = look.roof + 0.1f;
    details.AddRod({x, y, roofFront - 0.2f}, {x, y, roofBack + 0.08f}, 0.04f, Finish::Trim);
    for (const float share : {0.22f, 0.55f, 0.88f}) {
        const float z = Lerp(roofFront, roofBack, share);
        details.AddRod({0, y, z}, {x, y, z}, 0.035f, Finish::Trim);
        // The leg ends 5 cm below the roof's height, so it still meets a roof that curves down
        // towards its sides.
        details.AddRod({x, y, z}, {x, look.roof - 0.05f, z}, 0.035f, Finish::Trim);
    }
}

}  // namespace vt

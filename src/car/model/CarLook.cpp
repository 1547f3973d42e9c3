/*
 * Reads the proportions of a car by laying its entry over those it inherits from, and works out
 * the body's height and half width at any z. The modelling code takes its outline from these
 * curves, so a change here moves the shell and whatever is fitted to it.
 */
#include "car/model/CarLook.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/content/FieldReader.h"

namespace vt {

VT_ENUM(LampShape, Round, Twin, Block, Slit, Bar);
VT_ENUM(CarMark, Twin, Band, Edges, Side, Lower, Bonnet, Roof, Tail, Chevron, Roundel, Tiger, Checks, Flames);
VT_ENUM(CarExtra, Lip, Wing, HighWing, Fins, Spine, Louvres, Spare, Bed, RollBar, Logs, Visor, Rack, Cargo, LampBar,
        Sign, Snorkel, Sunroof, Scoop, Vents, Blower, BullBar, Splitter, Intakes, SidePipes, Stacks, Cladding, Chrome);
VT_RECORD(CabinOutline, screenFoot, roofFront, roofBack, rearFoot);
VT_RECORD(CarLook, length, width, clearance, nose, belt, tail, roof, cabin, noseTaper, roofTaper, wheel, tyre,
          wheelbase, flare, spokes, headLamps, tailLamps, extras, paint, accent, rim, glass, marks, bare);

namespace {

constexpr float kNoseTaperMetres = 0.75f;
constexpr float kTailTaperMetres = 0.6f;
constexpr float kTailTaper = 0.93f;

const Yaml& EntryOf(const Yaml& table, std::string_view name) {
    for (const Yaml& section : table.Map()) {
        if (const Yaml* entry = section.Find(name)) {
            return *entry;
        }
    }
    table.Fail(fmt::format("there is no look \"{}\"", name));
}

/// Rises steeply from 0 and levels out at 1.
float Swell(float t) {
    // Halfway along, the result is already 0.75.
    const float left = 1 - Clamp01(t);
    return 1 - left * left;
}

}  // namespace

CarLook CarLook::Read(const Yaml& table, std::string_view name) {
    // This is a copy, since a field is removed from it below.
    Yaml entry = EntryOf(table, name);
    CarLook look;
    // An explicit `like` wins over the name. Without one, "pickup_red" starts from "pickup", cut
    // at the first underscore.
    if (const Yaml* like = entry.Find("like")) {
        look = Read(table, like->Scalar());
    } else if (const size_t skinSuffix = name.find('_'); skinSuffix != std::string_view::npos) {
        look = Read(table, name.substr(0, skinSuffix));
    }

    // `like` is not a field of `CarLook`, so it must be gone before the reader fills in the rest.
    std::erase_if(entry.items, [](const Yaml& field) { return field.key == "like"; });
    FieldReader().Read(entry, look);
    return look;
}

bool CarLook::Has(CarExtra extra) const {
    return std::ranges::count(extras, extra) > 0;
}

float CarLook::DeckAt(float z) const {
    // The inverse of `Along`: 0 at the nose and 1 at the tail.
    const float share = 0.5f - z / length;
    if (share < cabin.screenFoot) {
        // With the default look, a share of 0.15 is halfway to the screen, which gives 0.68 + 0.75
        // * 0.2 = 0.83 m.
        return Lerp(nose, belt, Swell(share / cabin.screenFoot));
    }
    return Lerp(belt, tail, (share - cabin.roofBack) / (1 - cabin.roofBack));
}

float CarLook::HalfWidthAt(float z) const {
    // Both tapers are 1 away from the ends. At the very nose the default half width is 0.93 *
    // 0.88, about 0.82 m.
    const float front = Lerp(noseTaper, 1.f, Swell((length / 2 - z) / kNoseTaperMetres));
    const float back = Lerp(kTailTaper, 1.f, Swell((length / 2 + z) / kTailTaperMetres));
    return width / 2 * front * back;
}

}  // namespace vt

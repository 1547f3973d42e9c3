/*
 * Names the fields of the style structs, and the values of Side, to the reflection macros. A field
 * added to a struct has to be added to its list here too, and a style comes before those that hold
 * it.
 */
#include "race/track/landscape/LandscapeStyle.h"

#include "platform/core/reflect/Describe.h"
#include "platform/scene/Node.h"
#include "race/track/landscape/KitPiece.h"

namespace vt {

VT_RECORD(SpillStyle, kind, color, every);
VT_RECORD(BarrierStyle, bottom, top, thickness, stripes, post);
VT_RECORD(RoadStyle, width, lanes, asphalt, laneLine, centerLine, kerb, vergeWidth, verge, vergeKind, barrier, spills);
VT_RECORD(BankStyle, height, from, over);
VT_RECORD(WaterStyle, level, shallow, deep, shore);
VT_RECORD(TerrainStyle, left, right, bumps, ground, otherGround, cliff, water);
VT_ENUM(ScatterStyle::Side, Both, Left, Right, Across);
VT_RECORD(ScatterStyle, piece, model, every, gap, scale, tints, side, inRow, afloat, reach, castsShadow, onlyDuring);
VT_RECORD(FurnitureStyle, model, every, across, onlyIn);

}  // namespace vt

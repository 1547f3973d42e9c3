#include "livery/LiveryCollection.h"

#include "livery/LiveryPal.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/texture/Sprite.h"

namespace vt {

VT_RECORD(LiveryType, ID, Locked, sprite, hasTransform, flipOnMirror, palettes);
VT_ENUM(LiveryCollection::LiveryCategory, SHAPES, CHARACTERS, NUMBERS, COMPLEX, RACING, SPONSOR, STENCIL, VORNESK, ART);
VT_RECORD(LiveryCollection, category, liveries);

}  // namespace vt

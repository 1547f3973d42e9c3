/*
 * Lists the fields of the sticker catalogue for reflection, and answers small questions about its
 * entries.
 */
#include "livery/LiveryCollection.h"

#include <fmt/format.h>

#include "livery/LiveryPal.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/render/texture/Sprite.h"

namespace vt {

VT_RECORD(LiveryType, ID, Locked, sprite, hasTransform, flipOnMirror, palettes);
VT_ENUM(LiveryCollection::LiveryCategory, SHAPES, CHARACTERS, NUMBERS, COMPLEX, RACING, SPONSOR, STENCIL, VORNESK, ART);
VT_RECORD(LiveryCollection, category, liveries);

bool LiveryType::HasPalettes() const {
    // A linked group without any palettes counts as none.
    return palettes && !palettes->palettes.empty();
}

std::string LiveryType::ToString() const {
    // A sticker without a sprite gives its id and a trailing space.
    return fmt::format("{} {}", ID, sprite ? sprite->Name() : "");
}

std::string LiveryCollection::ToString() const {
    return EnumName(category);
}

}  // namespace vt

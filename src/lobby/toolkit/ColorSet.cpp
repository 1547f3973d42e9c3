/*
 * Finds a colour by a linear search through the described list; when the search fails, the kind of
 * build decides which fallback comes back.
 */
#include "lobby/toolkit/ColorSet.h"

#include <algorithm>

#include "platform/core/reflect/Describe.h"
#include "platform/device/Device.h"

namespace vt {

VT_RECORD(ColorSetItem, Name, Color);
VT_CLASS(ColorSet, Asset, Colors);

Color ColorSet::Get(std::string_view colorName) const {
    const auto item = std::ranges::find(Colors, colorName, &ColorSetItem::Name);
    if (item != Colors.end()) {
        return item->Color;
    }

    return Device::Current().isDebugBuild ? kMissingColor : kTransparent;
}

}  // namespace vt

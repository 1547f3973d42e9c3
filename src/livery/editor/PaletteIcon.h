#pragma once

#include <cstdint>

#include "platform/core/math/Color.h"
#include "platform/scene/Ref.h"

namespace vt {

class Image;
class Material;
struct LiveryType;

/// An editor icon that shows a sticker as the renderer paints it: in its palette when it has one, or plainly tinted.
/// `own` is the icon's copy of `palette`, made on first need; the icon's owner destroys it.
struct PaletteIcon {
    Ref<Material> palette;
    Ref<Material> own;

    /// The palette at `index`, or the last one past the end, painted for `main`.
    void Show(Image& icon, const LiveryType& type, int32_t index, Color main);
    void Release();
};

}  // namespace vt

/*
 * Paints a sticker icon through one private material that Show copies on first use and repaints on
 * later calls, so icons do not disturb each other's colours. Release destroys that copy.
 */
#include "livery/editor/PaletteIcon.h"

#include <algorithm>

#include "livery/LiveryCollection.h"
#include "livery/LiveryPal.h"
#include "platform/render/material/Material.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/graphics/Image.h"

namespace vt {

void PaletteIcon::Show(Image& icon, const LiveryType& type, int32_t index, Color main) {
    const bool hasPalettes = type.HasPalettes() && palette;
    if (hasPalettes) {
        if (!own) {
            own = palette->Copy();
        }
        const auto& palettes = type.palettes->palettes;
        // With three palettes, index 7 gives 2 and -1 gives 0. The list must not be empty, or the
        // clamp bounds would cross.
        const auto at = static_cast<size_t>(std::clamp<int32_t>(index, 0, static_cast<int32_t>(palettes.size()) - 1));
        icon.material = own;
        palettes[at]->ApplyMaterial(*own, icon, main);
    } else {
        icon.material = {};
        icon.SetColor(main.WithAlpha(1));
    }
    // The mesh is built anew, so that the new material and colours show.
    icon.SetEnabled(false);
    icon.SetEnabled(true);
}

void PaletteIcon::Release() {
    if (own) {
        Destroy(own);
        own = {};
    }
}

}  // namespace vt

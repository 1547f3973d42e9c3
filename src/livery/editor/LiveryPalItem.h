#pragma once

#include "framework/component/MPBehaviourOf.h"
#include "livery/editor/PaletteIcon.h"

namespace vt {

class Image;
class LiveryEditorButton;
class LiveryPal;

/// One colour scheme of the active sticker, in the studio's palette grid. Tapped, it paints the sticker in it.
class LiveryPalItem final : public MPBehaviourOf<Ref<LiveryPal>> {
public:
    Ref<Image> Icon;
    Ref<LiveryEditorButton> Button;
    Ref<Material> PaletteMaterial;

    void Assign(Ref<LiveryPal> palette) override;
    void OnClick();

private:
    void OnDestroy() override;

    PaletteIcon icon;
};

}  // namespace vt

#pragma once

#include <memory>

#include "framework/component/MPBehaviourOf.h"
#include "livery/editor/PaletteIcon.h"
#include "platform/core/math/Color.h"

namespace vt {

class Image;
class SpriteSet;
struct LiveryInstance;

/// A row of the livery editor's layer list, which picks the layer that the editor works on.
class LayerItemUI final : public MPBehaviourOf<std::shared_ptr<LiveryInstance>> {
public:
    Ref<Image> Icon;
    Ref<Image> BG;
    Ref<Node> HiddenIcon;
    Color CurrentBG;
    Color NormalBG;
    Color SpecialBG;
    Ref<SpriteSet> SpecialIcons;  ///< a white icon for each kind of special colour, by its name
    Ref<Material> PaletteMaterial;

    void Assign(std::shared_ptr<LiveryInstance> layer) override;
    void OnClick();
    /// Makes the row's layer the active one. Tapped again, the active sticker blinks.
    void Select(bool blink);

private:
    void OnDestroy() override;

    PaletteIcon icon;
};

}  // namespace vt

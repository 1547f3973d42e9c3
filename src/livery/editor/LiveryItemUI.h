#pragma once

#include <memory>

#include "framework/component/MPBehaviourOf.h"
#include "livery/editor/PaletteIcon.h"

namespace vt {

class Image;
struct LiveryType;

/// A sticker of the studio's picker. Tapped, it becomes the active layer's sticker, unless it is still locked.
class LiveryItemUI final : public MPBehaviourOf<std::shared_ptr<LiveryType>> {
public:
    Ref<Image> Icon;
    Ref<Node> Lock;
    Ref<Node> SelectionFrame;
    Ref<Material> PaletteMaterial;

    void Assign(std::shared_ptr<LiveryType> type) override;
    void OnClick();

    /// A locked sticker is usable once the player has unlocked it.
    static bool IsLockedFor(const LiveryType& type);

private:
    void OnDestroy() override;

    PaletteIcon icon;
};

}  // namespace vt

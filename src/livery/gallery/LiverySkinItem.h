#pragma once

#include <memory>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class Image;
struct LiverySetup;
struct SkinData;

/// The tile of one livery in a list: the card of its skin painted in it, and whether the player keeps or wears it.
class LiverySkinItem final : public MPBehaviourOf<std::shared_ptr<LiverySetup>> {
public:
    Ref<Image> Icon;
    OptionalRef<Node> OwnedGroup;
    OptionalRef<Node> InUseGroup;
    OptionalRef<Node> Editable;
    OptionalRef<Node> Plus;

    void Assign(std::shared_ptr<LiverySetup> livery) override;
    /// The livery's skin, named by the livery's id in decimal: how a livery is shown and worn as a skin.
    std::shared_ptr<SkinData> GetSkinData() const;
    /// Opens the photo view on a community livery, which comes back to the gallery.
    void AddCommunitySkin();
};

}  // namespace vt

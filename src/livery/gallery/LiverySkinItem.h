#pragma once

#include <memory>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class Button;
class ButtonEffect;
class Image;
class PartModifierUI;
class SkinItemUI;
struct LiverySetup;
struct SkinData;

/// The tile of one livery in a list: the card of its skin painted in it, and whether the player keeps or wears it.
/// Under a skin of the car details it is one of the skin's livery slots, filled or free; in the gallery it is another
/// player's livery.
class LiverySkinItem final : public MPBehaviourOf<std::shared_ptr<LiverySetup>> {
public:
    Ref<Image> Icon;
    OptionalRef<Button> MainButton;
    OptionalRef<Node> SelectionGroup;  ///< shown while the car details view this livery
    OptionalRef<PartModifierUI> ModifierUI;
    OptionalRef<Node> OwnedGroup;
    OptionalRef<Node> InUseGroup;
    OptionalRef<Node> Editable;
    OptionalRef<Node> Plus;  ///< marks a free slot
    OptionalRef<vt::ButtonEffect> ButtonEffect;

    // Run-time state.
    Ref<SkinItemUI> Parent;  ///< the skin whose slot this is; none in the gallery

    void Assign(std::shared_ptr<LiverySetup> livery) override;
    /// The livery's skin, named by the livery's id in decimal: how a livery is shown and worn as a skin.
    std::shared_ptr<SkinData> GetSkinData() const;
    /// Shows whether the car details view this tile.
    void ShowSelection(bool selected) const;

    /// A free slot opens the studio on a new livery.
    void OnClick();
    /// Views the livery on the car, and offers to edit, share or remove it.
    void OnDetails();
    void OnEdit();
    void OnShare();
    void OnRemove();
    /// Opens the photo view on a community livery, which comes back to the gallery.
    void AddCommunitySkin();

private:
    /// Opens the studio on a new blank livery of the tile's skin.
    void OpenBlank() const;
};

}  // namespace vt

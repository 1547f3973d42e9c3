#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "lobby/IPlateHolder.h"
#include "platform/core/math/Color.h"

namespace vt {

class Button;
class ButtonEffect;
class Image;
class LiverySkinItem;
class Material;
class NamePlate;
class PartModifierUI;
class SpriteSet;
class Text;
struct SkinData;

/// The tile of one of a car's skins on its skin page: the skin's art and name, and whether the player owns it, the car
/// wears it, and it is the one being viewed. A tap previews it on the car. A skin that bundles liveries lists the
/// player's liveries of it, and its free slots, below.
class SkinItemUI final : public MPBehaviourOf<std::shared_ptr<SkinData>>, public IPlateHolder {
public:
    OptionalRef<vt::Button> Button;
    OptionalRef<vt::ButtonEffect> ButtonEffect;
    Ref<Image> Icon;
    OptionalRef<Image> BG;
    OptionalRef<Text> SkinName;
    OptionalRef<Node> SelectedFrame;
    OptionalRef<Node> OwnedBadge;
    OptionalRef<Node> InUseBadge;
    Color NormalColor = kWhite;
    Color CommingSoonColor = kWhite;     ///< the car's own art, dimmed, stands for a skin still to come
    OptionalRef<Material> IconMaterial;  ///< for the art; a painted livery brings its own
    OptionalRef<Node> LimitedSkin;
    OptionalRef<PartModifierUI> ModifierUI;
    OptionalRef<Node> PlateParent;  ///< shows the plate that comes with the skin
    OptionalRef<Node> LiverySection;
    OptionalRef<Node> LiveryShadow;
    OptionalRef<SpriteSet> TierSprites;         ///< 0 for the first tier, 1 for the others
    std::vector<Ref<LiverySkinItem>> Liveries;  ///< as many as a skin has livery slots

    void Assign(std::shared_ptr<SkinData> skin) override;
    std::shared_ptr<SkinData> GetSkinData() const { return AssignedTo(); }
    void OnSelect();

    void SetPlate(Ref<NamePlate> shown, Ref<Node> /*target*/) override { plate = shown; }
    Ref<NamePlate> GetPlate(Ref<Node> /*target*/) const override { return plate; }

private:
    void ShowIcon(const SkinData& skin);
    void ShowModifier(const SkinData& skin);
    void ShowPlate(const SkinData& skin);
    /// The player's liveries of the bundled skin, then its free slots, up to the slots that a skin has.
    void ShowLiveries(const SkinData& skin);

    Ref<NamePlate> plate;
};

/// The skins of a car, one tile each, from the sibling position `Offset` on.
class SkinItemSection final : public MPBehaviourOf<std::vector<std::shared_ptr<SkinData>>> {
public:
    int32_t Offset = 0;

    void Assign(std::vector<std::shared_ptr<SkinData>> skins) override;
    const std::vector<Ref<SkinItemUI>>& Items() const { return items; }

private:
    std::vector<Ref<SkinItemUI>> items;
};

}  // namespace vt

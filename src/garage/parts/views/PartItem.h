#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class Image;
class PartWidget;
class Rect;
class ScrollArea;
struct Card;
struct PartInstance;

/// A part's tile: its rarity, its icon, whether it is installed, and a pip for each enhancement.
class PartItem final : public MPBehaviourOf<std::shared_ptr<PartInstance>> {
public:
    Ref<Image> BG;
    Ref<Image> Icon;
    OptionalRef<Image> Rank;
    OptionalRef<Image> Shadow;
    std::vector<Ref<Image>> Enhances;
    OptionalRef<Node> Installed;
    OptionalRef<Node> Locked;
    OptionalRef<Node> Badge;
    OptionalRef<PartWidget> Widget;  ///< the panel that a tap opens; none for a tile that only shows

    std::shared_ptr<Card> InCard;  ///< when set, the installed mark speaks of this card alone

    /// Kept clear between a tapped tile and the edge of its list, in interface units.
    static constexpr float PartSelectionOffset = 20;

    /// A part that the settings do not know shows as an empty tile.
    void Assign(std::shared_ptr<PartInstance> part) override;
    /// Opens the panel beside the tile, with the actions of the screen that hosts it.
    void OnClick();

    /// The vertical position, from 0 at the bottom to 1 at the top, that brings a stretch of the content into view.
    /// `top` and `bottom` are its distances below the content's top edge; a stretch in view leaves `position` as it is.
    static float ScrollToShow(float top, float bottom, float contentHeight, float viewHeight, float position);

private:
    void ScrollIntoView() const;
    void ShowPips(const std::vector<int32_t>& tiers) const;
};

}  // namespace vt

/*
 * Draws a part as a tile and, when tapped, opens the shared panel on it. Assign sets the art, the
 * installed mark and the pips for enhancement tiers. OnClick hands the part to the panel, lets a
 * hosting workshop add its buttons, places the panel and scrolls the list until the tile is in
 * view.
 */
#include "garage/parts/views/PartItem.h"

#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/settings/MetaGame.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "garage/details/PopupCardDetails.h"
#include "garage/parts/PartDefinition.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/PartsConfig.h"
#include "garage/parts/fusing/PartWorkshop.h"
#include "garage/parts/views/PartDetailUI.h"
#include "garage/parts/views/PartSlotItem.h"
#include "garage/parts/views/PartWidget.h"
#include "garage/tiles/CardLabels.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/ui/Rect.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/graphics/Image.h"

namespace vt {
namespace {

/// From 1; another player's part carries only these.
std::vector<int32_t> EnhancementTiers(const PartInstance& part) {
    // The levels count only when EMods is empty; otherwise the tiers are worked out from EMods.
    if (part.EMods.empty()) {
        return part.EModLevels.value_or(std::vector<int32_t>());
    }

    std::vector<int32_t> tiers;
    std::ranges::transform(part.EMods, std::back_inserter(tiers), PartsConfig::TierOfEmod);
    return tiers;
}

}  // namespace

VT_CLASS(PartItem, MPBehaviour, BG, Icon, Rank, Shadow, Enhances, Installed, Locked, Badge, Widget);
VT_METHODS(PartItem, OnClick);

void PartItem::Assign(std::shared_ptr<PartInstance> part) {
    MPBehaviourOf::Assign(part);

    const Ref<PartDefinition> found = part->GetDefinition();
    // Without a definition there is no art or rarity to draw, so the icon and pips are hidden, and
    // the background and rank stay as they were.
    if (!found) {
        SetActiveIfNeeded(Icon, false);
        ShowPips({});
        return;
    }

    const PartDefinition& definition = *found;
    CardLabels::ShowRank(BG, Game::partBGs, definition.Rarity);
    CardLabels::ShowRank(Rank, Game::rarityIcons, definition.Rarity);
    Icon->SetSprite(definition.Icon);
    SetActiveIfNeeded(Icon, true);

    if (Installed) {
        // In a card's context the mark means installed on that very car; elsewhere, being
        // installed on any car is enough.
        Installed->SetActive(InCard ? part->IsInstalledOn(*InCard) : part->IsInstalled());
    }
    // Below Tier4 the empty list hides the pips, whatever the part carries.
    ShowPips(definition.Rarity >= MetaGame::Rank::Tier4 ? EnhancementTiers(*part) : std::vector<int32_t>());
}

void PartItem::OnClick() {
    if (!Widget || !IsAssigned()) {
        return;
    }

    PartWidget& panel = *Widget;
    // The panel's own tile reads InCard while it is assigned, so it is set before the panel gets
    // the part.
    panel.PartUI->Item->InCard = InCard;
    panel.Assign(AssignedTo());

    // The car details set the panel's buttons themselves when they draw their parts page; the fuse and enhance
    // screens offer their add and remove buttons. Elsewhere, as in the part pack's odds, the panel only tells what the
    // part is.
    const bool inDetails = PopupCardDetails::Hosts(panel);
    const bool inSlot = static_cast<bool>(GetNode().GetInParents<PartSlotItem>());
    if (PartWorkshop* workshop = PartWorkshop::HostOf(panel)) {
        workshop->OfferActions(AssignedTo());
    }
    panel.SetPosition(GetNode().Get<Rect>(),
                      inDetails && inSlot ? PartWidget::Direction::Right : PartWidget::Direction::Bottom);

    ScrollIntoView();
    if (inDetails) {
        PopupCardDetails::RedrawParts();
    }
}

// Positions run from 1 at the top of the list to 0 at its end, while top and bottom are measured
// down from the content's top. With content 1000 high, a view of 400 and position 0.5, the view
// covers 300 to 700. A tile from 800 to 900 then gives 1 - (900 - 400) / 600, about 0.17, which
// puts its bottom at the view's edge.
float PartItem::ScrollToShow(float top, float bottom, float contentHeight, float viewHeight, float position) {
    const float range = contentHeight - viewHeight;
    // Content that fits in its view has nothing to scroll, and the divisions below need a range
    // above zero.
    if (range <= 0) {
        return position;
    }

    const float hiddenAbove = range * (1 - position);
    if (top < hiddenAbove) {
        return std::clamp(1 - top / range, 0.0f, 1.0f);
    }
    if (bottom > hiddenAbove + viewHeight) {
        return std::clamp(1 - (bottom - viewHeight) / range, 0.0f, 1.0f);
    }
    return position;
}

void PartItem::ScrollIntoView() const {
    const Ref<ScrollArea> scroll = GetNode().GetInParents<ScrollArea>();
    if (!scroll || !scroll->vertical || scroll->horizontal) {
        return;
    }

    // The tile may be shrunk by its press, so its own height counts, about its centre.
    const Rect& content = *scroll->content;
    const Rect& tile = *GetNode().Get<Rect>();
    // Y grows upwards, so taking the tile's centre from the content's upper edge gives its
    // distance down the list.
    const float below = content.Box().max.y - tile.BoxIn(content.GetNode()).Center().y;
    const float top = below - tile.Height() * 0.5f - PartSelectionOffset;
    const float bottom = below + tile.Height() * 0.5f + PartSelectionOffset;
    const float position = scroll->Position().y;
    const float wanted = ScrollToShow(top, bottom, content.Height(), content.Parent()->Height(), position);
    // ScrollToShow returns the position it was given when the tile is already in view, so the
    // exact comparison leaves the list untouched.
    if (wanted != position) {
        scroll->SetVerticalPosition(wanted);
    }
}

void PartItem::ShowPips(const std::vector<int32_t>& tiers) const {
    for (size_t i = 0; i < Enhances.size(); ++i) {
        // Tiers count from 1 and sprites from 0, so tier 2 takes the sprite at index 1. A pip
        // without a tier, or with one outside the sprite set, is hidden.
        const bool isShown = i < tiers.size() && tiers[i] >= 1 && tiers[i] <= std::ssize(Game::enhancingTiers->Set);
        SetActiveIfNeeded(Enhances[i], isShown);
        if (isShown) {
            Enhances[i]->SetSprite(Game::enhancingTiers->Get(tiers[i] - 1));
        }
    }
}

}  // namespace vt

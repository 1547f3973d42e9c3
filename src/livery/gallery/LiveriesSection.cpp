/*
 * Binds the liveries of one car to tiles and names the car from the first livery alone. Assign and
 * OnGoTo share that lookup, so the heading and the details popup read the car in the same way.
 */
#include "livery/gallery/LiveriesSection.h"

#include "framework/localization/Localization.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "garage/details/PopupCardDetails.h"
#include "garage/tiles/CardLabels.h"
#include "livery/LiverySetup.h"
#include "livery/gallery/LiverySkinItem.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/scene/Method.h"
#include "platform/ui/graphics/Text.h"
#include "shop/SkinData.h"

namespace vt {

VT_CLASS(LiveriesSection, MPBehaviour, SectionName);
VT_METHODS(LiveriesSection, OnGoTo);

namespace {

// Gives null for an empty list or a null first entry; later entries are not looked at.
std::shared_ptr<SkinData> SkinOfFirst(const std::vector<std::shared_ptr<LiverySetup>>& liveries) {
    return liveries.empty() || !liveries.front() ? nullptr : Game::settings().GetSkin(liveries.front()->skin);
}

}  // namespace

void LiveriesSection::Assign(std::vector<std::shared_ptr<LiverySetup>> liveries) {
    MPBehaviourOf::Assign(liveries);
    AssignSubArray(liveries, items);
    // Without a skin the heading keeps the text it had before, while the tiles are already bound
    // to the new list.
    if (const std::shared_ptr<SkinData> skin = SkinOfFirst(liveries)) {
        SetText(SectionName, CardLabels::NameText(skin->ForCar));
    }
}

void LiveriesSection::OnGoTo() {
    const std::shared_ptr<SkinData> skin = IsAssigned() ? SkinOfFirst(AssignedTo()) : nullptr;
    if (!skin || !Game::gamePlayer) {
        return;
    }
    PopupSystem::HideAll();
    ShowPopup<PopupCardDetails>(Game::gamePlayer->GetOwnedOrNewCard(skin->ForCar));
}

}  // namespace vt

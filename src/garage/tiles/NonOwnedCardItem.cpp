/*
 * Shows cars that the player may not own, and opens their details on a tap. Assign splits on
 * whether the config is a placeholder: a placeholder gets only the frame and the coming-soon art,
 * a real car gets its name, type and rank as well. OnSelect makes the same split, answering a
 * placeholder with a toast instead of the details. The section spreads a list of configs over its
 * tiles.
 */
#include "garage/tiles/NonOwnedCardItem.h"

#include "car/stats/CarConfig.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/localization/Localization.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/SafeSetterExtensions.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "garage/details/PopupCardDetails.h"
#include "garage/tiles/CardLabels.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/scene/Method.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {
namespace {

constexpr std::string_view kComingSoonArt = "COMINGSOON";
constexpr int kTilesAfter = 1;  ///< the section's title comes first

}  // namespace

VT_CLASS(NonOwnedCardItem, MPBehaviour, Icon, Frame, CarTypeIcon, CarType, CarTypeText, CommingSoon, Decoration, Rank,
         NameGroup, Name, GreenArrow);
VT_METHODS(NonOwnedCardItem, OnSelect);

VT_CLASS(NonOwnedCardSection, MPBehaviour, Items);

void NonOwnedCardItem::Assign(Ref<CarConfig> config) {
    MPBehaviourOf::Assign(config);

    const bool placeholder = config->IsFakeCommingSoon;
    // Each of these is set on both paths, so a tile can change from a placeholder to a real car
    // and back.
    SetActiveIfNeeded(CommingSoon, placeholder);
    SetActiveIfNeeded(CarType, !placeholder);
    SetActiveIfNeeded(Decoration, !placeholder);
    SetActiveIfNeeded(NameGroup, !placeholder);
    SetActiveIfNeeded(Rank, !placeholder);
    CardLabels::ShowRank(Frame, Game::rarityBGs, config->BaseRank);
    if (placeholder) {
        if (Game::cardArt) {
            SafeSetSprite(Icon, Game::cardArt->Get(kComingSoonArt));
        }
        // The rank and decoration keep their old sprites here, which does not show because both
        // were switched off above.
        return;
    }

    if (Game::cardArt) {
        SafeSetSprite(Icon, Game::cardArt->Get(EnumName(config->EType)));
    }
    if (Name) {
        SetText(Name, CardLabels::NameText(config->EType));
    }
    CardLabels::ShowType(CarTypeIcon, config->EType);
    if (CarTypeText) {
        SetText(CarTypeText, CardLabels::TypeText(config->Type));
    }
    CardLabels::ShowRank(Decoration, Game::rarityDecorations, config->BaseRank);
    CardLabels::ShowRank(Rank, Game::rarityIcons, config->BaseRank);
}

// Needs an assigned tile, since the config is read without a check.
void NonOwnedCardItem::OnSelect() const {
    if (AssignedTo()->IsFakeCommingSoon) {
        ToastSystem::Show(Localization::EKey::COMMINGSOON);
        return;
    }
    // Comes before the details are shown; the other way round it would close them too.
    PopupSystem::HideAll();
    Singleton<PopupCardDetails>::DoIfNotNull([this](PopupCardDetails& details) {
        // An empty action leaves the popup's present one in place.
        if (ComeBackAction) {
            details.ComeBackAction = ComeBackAction;
        }
        details.Assign(Game::gamePlayer->GetOwnedOrNewCard(AssignedTo()->EType));
        details.popup.Show();
    });
}

void NonOwnedCardSection::Assign(std::vector<Ref<CarConfig>> configs) {
    // The base call has to come before the move below, after which configs can no longer be relied
    // on.
    MPBehaviourOf::Assign(configs);
    AssignSubArray(std::move(configs), Items, kTilesAfter);
}

}  // namespace vt

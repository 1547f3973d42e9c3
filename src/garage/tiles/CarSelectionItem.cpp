/*
 * Draws one car tile in the pre-race selection and makes its car the player's when tapped. Assign
 * either hands the card to a nested CarBinding or fills the tile's own labels and images.
 * OnChooseCar stores the card in the race, moves the highlight across the selection's tiles and
 * then rebinds the views that depend on the chosen car.
 */
#include "garage/tiles/CarSelectionItem.h"

#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/tiles/CardLabels.h"
#include "garage/tiles/OwnedCardItem.h"
#include "livery/LiveryConfig.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "race/ZoneRace.h"
#include "race/screens/CoreCarSelectionUI.h"
#include "race/screens/CoreDrivingUI.h"

namespace vt {

VT_CLASS(CarSelectionItem, MPBehaviour, Selected, CarBinding, LevelText, Icon, New, Frame, CarTypeIcon, Decoration,
         Favorite, ShowNameInLevelText);
VT_METHODS(CarSelectionItem, OnChooseCar);

void CarSelectionItem::Assign(std::shared_ptr<Card> card) {
    MPBehaviourOf::Assign(card);

    // A newly bound tile starts without the highlight; only OnChooseCar turns it on.
    Selected->SetActive(false);
    // When CarBinding is set it does all the drawing, and the tile's own widgets below are left
    // untouched.
    if (CarBinding) {
        CarBinding->Assign(card);
        return;
    }

    CardLabels::ShowType(CarTypeIcon, card->type);
    CardLabels::ShowRank(Frame, Game::rarityBGs, card->rank);
    CardLabels::ShowRank(Decoration, Game::rarityDecorations, card->rank);
    LiveryConfig::ApplyLivery(Icon, OwnedCardItem::kPicturePixels, card->type, card->GetLook().get(), true, plainIcon);
    SetText(LevelText, ShowNameInLevelText ? CardLabels::NameText(card->type) : CardLabels::LevelText(card->level));

    const bool isFavorite = OwnedCardItem::IsFavorite(*card);
    SetActiveIfNeeded(Favorite, isFavorite);
    // The favorite marker takes precedence: a never used favorite shows that marker and not New.
    // On a tile without a Favorite widget, the same card shows New.
    SetActiveIfNeeded(New, card->lastUse == Card::kNeverUsed && !(isFavorite && Favorite));
}

void CarSelectionItem::OnChooseCar() {
    const Ref<CoreCarSelectionUI> selection = Singleton<CoreCarSelectionUI>::Instance();
    const Ref<ZoneRace> race = Singleton<ZoneRace>::Instance();
    // The tap is ignored once the selection is Ready or while a car swap is running, so the card
    // cannot change under either.
    if (!selection || !race || selection->Ready || race->IsSwappingCar()) {
        return;
    }

    const std::shared_ptr<Card> card = AssignedTo();
    race->PlayerCard = card;
    // Goes through all the tiles, so the highlight leaves the previous choice as it reaches this
    // one.
    for (const Ref<CarSelectionItem>& tile : selection->cars) {
        tile->Selected->SetActive(tile.Get() == this);
    }

    selection->Bind3DView();
    selection->BindCar(card);
    selection->BindPartSets(Game::gamePlayer);
    // The driving display may not exist at this point, in which case the choice still stands.
    Singleton<CoreDrivingUI>::DoIfNotNull([&](CoreDrivingUI& display) { display.Assign(card); });
}

}  // namespace vt
